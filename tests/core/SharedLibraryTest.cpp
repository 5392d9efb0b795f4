/*
 * Tests CSharedLibrary by opening the system math library by name and calling cos through it, and
 * checks that a failed lookup or an unopenable library returns false, clears the function pointer
 * and leaves an error text that names what was not found.
 */
#include "util/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using CosFunction = double(double);

TEST(SharedLibrary, OpensByNameAndFindsItsFunctions)
{
    CSharedLibrary library("libm.so.6");
    ASSERT_TRUE(library.IsOpen()) << library.Error();
    CosFunction* pCos = nullptr;
    ASSERT_TRUE(library.Resolve(pCos, "cos"));
    EXPECT_DOUBLE_EQ(pCos(0.0), 1.0);

    // The pointer starts non-null so the test shows that a failed Resolve resets it.
    CosFunction* pMissing = &std::cos;
    EXPECT_FALSE(library.Resolve(pMissing, "no_such_function_here"));
    EXPECT_EQ(pMissing, nullptr);
    EXPECT_NE(library.Error().find("no_such_function_here"), std::string::npos) << library.Error();
}

TEST(SharedLibrary, AMissingLibraryIsAnErrorThatNamesIt)
{
    CSharedLibrary library("libquorvel-not-installed.so.9");
    EXPECT_FALSE(library.IsOpen());
    EXPECT_NE(library.Error().find("libquorvel-not-installed.so.9"), std::string::npos) << library.Error();
    CosFunction* pCos = nullptr;
    EXPECT_FALSE(library.Resolve(pCos, "cos"));
    EXPECT_EQ(pCos, nullptr);
}

} // namespace
