// The chord source table the bundled library is generated from, and every shape it describes
// written into a chord shape.
#include "library/ChordSourceTable.h"
#include "model/ChordShape.h"
#include "model/ShapeView.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CChordSourceTable table;
    table.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const ChordSourceShape& source : table.Shapes()) {
        CChordShape shape;
        CChordSourceTable::WriteToShape(source, shape);
        (void)ShapeView(shape).MarkCount();
    }
    return 0;
}
