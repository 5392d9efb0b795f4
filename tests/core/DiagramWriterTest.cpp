/*
 * Checks the SVG text that CDiagramWriter::Write produces for chord and scale shapes by parsing it
 * back with regular expressions and then counting, measuring and reading elements by their class
 * attribute. Chord builds a CChordShape from guitarists' six-string notation, and Svg renders it
 * through ShapeView with optional DiagramOptions. Elements splits the output into tag, attributes
 * and text, and OfClass and Texts filter and project that list in document order. The tests
 * compare counts, coordinates and texts of classes such as dot, barre, nut, string, label and
 * fret-number, and check left-handed mirroring, label modes, shrinking of long marks, the
 * horizontal scale board, escaping, sizing and moved shapes.
 */
#include "model/ChordShape.h"
#include "model/DiagramWriter.h"
#include "model/Notes.h"
#include "model/ShapeView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

// One element of the SVG text, with its attributes and its text content.
struct Element {
    std::string tag;
    std::map<std::string, std::string> attributes;
    std::string text;

    // std::stod throws when the attribute is absent (through at) or does not start with a number,
    // so a test fails loudly instead of reading a zero.
    double Number(const std::string& name) const { return std::stod(attributes.at(name)); }
    // An element without a class yields an empty string, so it never matches a non-empty class;
    // the whole attribute is compared, which is why "dot root" must be asked for as one string.
    std::string Class() const
    {
        auto it = attributes.find("class");
        return it == attributes.end() ? std::string() : it->second;
    }
};

std::vector<Element> Elements(const std::string& svg)
{
    // Group 1 is the tag and group 2 the run of name="value" pairs; the element then ends as
    // self-closing, as text without '<' up to its own closing tag (group 4), or as a bare opening
    // tag whose children match on later iterations. The XML declaration and closing tags have no
    // word character after '<', so they are skipped; for example <text class="label">1</text>
    // gives tag text, class label and text 1.
    static const std::regex element(R"(<(\w+)((?:\s+[\w:-]+="[^"]*")*)\s*(/>|>([^<]*)</\1>|>))");
    // Applied only to group 2 of an element match, so text content that happens to contain
    // name="value" never becomes an attribute.
    static const std::regex attribute(R"(([\w:-]+)="([^"]*)\")");
    std::vector<Element> elements;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), element); it != std::sregex_iterator(); ++it) {
        Element e;
        e.tag = (*it)[1];
        const std::string attributes = (*it)[2];
        for (auto a = std::sregex_iterator(attributes.begin(), attributes.end(), attribute);
             a != std::sregex_iterator(); ++a)
            e.attributes[(*a)[1]] = (*a)[2];
        // Group 4 is unmatched for self-closing and bare opening tags, and converts to an empty
        // text.
        e.text = (*it)[4];
        elements.push_back(e);
    }
    return elements;
}

std::vector<Element> OfClass(const std::vector<Element>& elements, const std::string& cls)
{
    std::vector<Element> found;
    std::copy_if(elements.begin(), elements.end(), std::back_inserter(found),
                 [&](const Element& e) { return e.Class() == cls; });
    return found;
}

std::vector<std::string> Texts(const std::vector<Element>& elements)
{
    std::vector<std::string> texts;
    for (const Element& e : elements)
        texts.push_back(e.text);
    return texts;
}

// A shape from guitarists' notation: six entries from the low E string to the high e, "x" for a
// string not played; fingers likewise ("" for the fret number itself).
CChordShape Chord(const std::string& name, std::vector<std::string> frets, std::vector<std::string> fingers)
{
    CChordShape shape;
    shape.ResetForNew();
    shape.SetChordName(name);
    for (size_t i = 0; i < 6; ++i) {
        if (frets[i] == "x")
            continue;
        // The notation runs from the low E while mark strings count from 0 at the high e, so 5 - i
        // flips the index: the A string, i = 1, becomes string 4. Muted strings get no mark at
        // all.
        shape.SetMark(static_cast<int>(5 - i), std::stoi(frets[i]), fingers[i]);
    }
    shape.SetBaseNote(-1);
    return shape;
}

std::string Svg(const CChordShape& shape, DiagramOptions options = {})
{
    // The title text comes from CDiagramWriter::ShapeName, the same name the tests later look for
    // inside <title>.
    return CDiagramWriter::Write(ShapeView(shape), CDiagramWriter::ShapeName(shape), options);
}

// When the output has no viewBox, match[1] is empty and std::stod throws, failing the test.
double ViewWidth(const std::string& svg)
{
    const std::smatch match = [&] {
        std::smatch m;
        std::regex_search(svg, m, std::regex(R"(viewBox="0 0 ([\d.]+) ([\d.]+)\")"));
        return m;
    }();
    return std::stod(match[1]);
}

TEST(DiagramWriter, ChordBoxMarksOpenMutedAndFrettedStrings)
{
    struct Case {
        const char* what;
        CChordShape shape;
        size_t dots, open, muted, barres;
        bool nut;
        std::string fretNumber;
    };
    // Each case gives the expected counts of dot, open, muted and barre elements, whether a nut is
    // drawn, and the fret-number text. The C shape high on the neck starts at fret 10, so it has
    // no nut, labels its first fret 10 and counts its two unplayed strings as muted.
    const Case cases[] = {
        {"open C", Chord("C", {"x", "3", "2", "0", "1", "0"}, {"", "3", "2", "0", "1", "0"}), 3, 2, 1, 0, true, ""},
        {"F barre", Chord("F", {"1", "3", "3", "2", "1", "1"}, {"1", "3", "4", "2", "1", "1"}), 3, 0, 0, 1, true, ""},
        {"jazz voicing, inner string muted", Chord("C7", {"x", "3", "x", "3", "5", "3"}, {"", "1", "", "1", "4", "1"}),
         2, 0, 2, 1, true, ""},
        {"high on the neck", Chord("C", {"x", "x", "10", "12", "13", "12"}, {"", "", "1", "2", "4", "3"}), 4, 0, 2, 0,
         false, "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string svg = Svg(c.shape);
        const auto elements = Elements(svg);
        EXPECT_EQ(OfClass(elements, "dot").size(), c.dots) << svg;
        EXPECT_EQ(OfClass(elements, "open").size(), c.open) << svg;
        // Each muted string is drawn as a group with class muted; the raw text is searched from
        // one past each hit, so every occurrence is counted once.
        size_t muted = 0;
        for (size_t at = svg.find("<g class=\"muted\">"); at != std::string::npos;
             at = svg.find("<g class=\"muted\">", at + 1))
            ++muted;
        EXPECT_EQ(muted, c.muted) << svg;
        EXPECT_EQ(OfClass(elements, "barre").size(), c.barres) << svg;
        EXPECT_EQ(OfClass(elements, "nut").size(), c.nut ? 1u : 0u) << svg;
        // A box that starts at the nut shows no fret number, hence the empty list in the first
        // three cases.
        EXPECT_EQ(Texts(OfClass(elements, "fret-number")),
                  c.fretNumber.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.fretNumber});
        EXPECT_EQ(Texts(OfClass(elements, "name")), std::vector<std::string>{c.shape.GetChordName()});
        EXPECT_NE(svg.find("<title>" + c.shape.GetChordName() + "</title>"), std::string::npos);
    }
}

TEST(DiagramWriter, ChordBoxPlacesDotsOnTheirStringsAndFrets)
{
    // Open C: the A string (second from the left) at fret 3, the D string at 2, the B string at 1.
    const auto elements = Elements(Svg(Chord("C", {"x", "3", "2", "0", "1", "0"}, {"", "3", "2", "0", "1", "0"})));
    const auto dots = OfClass(elements, "dot");
    ASSERT_EQ(dots.size(), 3u);
    // Keyed by the dot's cx, which works only because each dot sits exactly on the x1 of its
    // string line; at() below throws if a dot misses its string.
    std::map<double, double> fretOfX;   // x -> y
    for (const Element& dot : dots)
        fretOfX[dot.Number("cx")] = dot.Number("cy");
    const auto strings = OfClass(elements, "string");
    ASSERT_EQ(strings.size(), 6u);
    std::vector<double> stringX;
    for (const Element& line : strings)
        stringX.push_back(line.Number("x1"));   // strings 0 (high e) .. 5 (low E)
    // OfClass keeps document order, and the string lines come out from string 0 to string 5, so
    // index 5 is the low E.
    EXPECT_LT(stringX[5], stringX[0]) << "low E on the left";
    const double spacing = stringX[4] - stringX[5];
    const double a = fretOfX.at(stringX[4]);
    const double d = fretOfX.at(stringX[3]);
    const double b = fretOfX.at(stringX[1]);
    // Frets grow downwards: A at fret 3 lies below D at 2, which lies below B at 1, and equal fret
    // spacing makes the two gaps equal.
    EXPECT_GT(a, d);
    EXPECT_GT(d, b);
    EXPECT_NEAR(a - d, d - b, 0.01);
    EXPECT_GT(spacing, 0);
    // Labels are the finger numbers, drawn on the dots.
    EXPECT_EQ(Texts(OfClass(elements, "label")), (std::vector<std::string>{"1", "2", "3"}));
}

TEST(DiagramWriter, BarreIsOneBarOverItsStrings)
{
    const auto elements = Elements(Svg(Chord("F", {"1", "3", "3", "2", "1", "1"}, {"1", "3", "4", "2", "1", "1"})));
    const auto barres = OfClass(elements, "barre");
    ASSERT_EQ(barres.size(), 1u);
    const auto strings = OfClass(elements, "string");
    const double lowE = strings[5].Number("x1");
    const double highE = strings[0].Number("x1");
    // The bar reaches past both outer string lines, so it covers all six barred strings.
    EXPECT_LT(barres[0].Number("x"), lowE);
    EXPECT_GT(barres[0].Number("x") + barres[0].Number("width"), highE);
    // The barred strings carry the finger on the bar instead of dots of their own.
    const auto labels = Texts(OfClass(elements, "label"));
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "1"), 3);

    // A barre stops at a string left open: here it covers the D, G and B strings only.
    const auto partial = Elements(Svg(Chord("A", {"x", "0", "2", "2", "2", "0"}, {"", "0", "1", "1", "1", "0"})));
    ASSERT_EQ(OfClass(partial, "barre").size(), 1u);
    const auto partialStrings = OfClass(partial, "string");
    const Element bar = OfClass(partial, "barre").at(0);
    // The bar starts between the A string (4) and the D string (3), and its right edge lies
    // between the B string (1) and the high e (0), which is played open.
    EXPECT_LT(bar.Number("x"), partialStrings[3].Number("x1"));
    EXPECT_GT(bar.Number("x"), partialStrings[4].Number("x1"));
    EXPECT_GT(bar.Number("x") + bar.Number("width"), partialStrings[1].Number("x1"));
    EXPECT_LT(bar.Number("x") + bar.Number("width"), partialStrings[0].Number("x1"));

    // Fret numbers written as marks are no barre, nor is one finger on one string.
    EXPECT_TRUE(OfClass(Elements(Svg(Chord("G", {"3", "2", "0", "0", "0", "3"}, {"3", "2", "0", "0", "0", "3"}))),
                        "barre")
                    .empty());
}

TEST(DiagramWriter, LeftHandedMirrorsTheDrawingButNotItsText)
{
    const CChordShape shape = Chord("Bm", {"x", "2", "4", "4", "3", "2"}, {"", "1", "3", "4", "2", "1"});
    const std::string right = Svg(shape);
    DiagramOptions options;
    options.leftHanded = true;
    const std::string left = Svg(shape, options);
    const double width = ViewWidth(right);
    // Mirroring keeps the canvas size, so both drawings use the same width for the reflection
    // below.
    EXPECT_EQ(ViewWidth(left), width);
    const auto r = Elements(right);
    const auto l = Elements(left);
    // Both outputs must list the same elements in the same order, so they can be compared index by
    // index.
    ASSERT_EQ(r.size(), l.size());
    for (size_t i = 0; i < r.size(); ++i) {
        ASSERT_EQ(r[i].Class(), l[i].Class());
        if (r[i].tag == "circle" || r[i].tag == "text") {
            const char* x = r[i].tag == "circle" ? "cx" : "x";
            // A point mirrors to width - x; the tolerance just over 0.01 allows for rounding in
            // both printed coordinates.
            EXPECT_NEAR(l[i].Number(x), width - r[i].Number(x), 0.011) << r[i].Class();
        }
        if (r[i].tag == "rect") {
            // A rectangle mirrors by its right edge landing where its left edge was: with width
            // 100, x = 10 and width 20 become x = 70.
            EXPECT_NEAR(l[i].Number("x") + l[i].Number("width"), width - r[i].Number("x"), 0.011) << r[i].Class();
        }
        if (r[i].tag == "text") {
            EXPECT_EQ(l[i].text, r[i].text);
        }
    }
    // The low E string stands on the right.
    const auto strings = OfClass(l, "string");
    EXPECT_GT(strings[5].Number("x1"), strings[0].Number("x1"));

    // A high shape's fret number moves to the other side with the box.
    const CChordShape high = Chord("D", {"x", "5", "7", "7", "7", "5"}, {"", "1", "3", "3", "3", "1"});
    const Element fr = OfClass(Elements(Svg(high)), "fret-number").at(0);
    const Element fl = OfClass(Elements(Svg(high, options)), "fret-number").at(0);
    // On the right-handed box the fret number stands left of centre, anchored at its end so it
    // ends next to the box.
    EXPECT_LT(fr.Number("x"), width / 2);
    EXPECT_GT(fl.Number("x"), width / 2);
    EXPECT_EQ(fr.attributes.at("text-anchor"), "end");
    // The mirrored number stands right of centre and drops text-anchor, relying on the SVG default
    // start.
    EXPECT_EQ(fl.attributes.count("text-anchor"), 0u) << "start, the default";
}

TEST(DiagramWriter, LabelsAreFingersNotesOrIntervals)
{
    const CChordShape shape = Chord("C", {"x", "3", "2", "0", "1", "0"}, {"", "3", "2", "0", "1", "0"});
    struct Case {
        DiagramLabels labels;
        std::vector<std::string> dots;
        std::vector<std::string> underStrings;   // from the low E string to the high e
    };
    // In finger mode only the dots carry labels; in note and interval modes each of the five
    // played strings of open C also gets a string-label, the muted low E none.
    const Case cases[] = {
        {DiagramLabels::Fingers, {"1", "2", "3"}, {}},
        {DiagramLabels::Notes, {"C", "E", "C"}, {"C", "E", "G", "C", "E"}},
        {DiagramLabels::Intervals, {"R", "3", "R"}, {"R", "3", "5", "R", "3"}},
    };
    for (const Case& c : cases) {
        DiagramOptions options;
        options.labels = c.labels;
        const auto elements = Elements(Svg(shape, options));
        EXPECT_EQ(Texts(OfClass(elements, "label")), c.dots);
        auto under = Texts(OfClass(elements, "string-label"));
        // The string-label elements come out from the high e towards the low E, so they are
        // reversed to match the table's low-to-high order.
        std::reverse(under.begin(), under.end());
        EXPECT_EQ(under, c.underStrings);
    }
    // Interval names carry flats and sharps as shown, and a first argument of -1 yields no name at
    // all.
    EXPECT_EQ(CDiagramWriter::IntervalName(9, 0), "b3");
    EXPECT_EQ(CDiagramWriter::IntervalName(0, 8), "#5");
    EXPECT_EQ(CDiagramWriter::IntervalName(-1, 4), "");
}

TEST(DiagramWriter, LongMarksShrinkAndAreCutShort)
{
    // One single-character finger, one three-character mark "1-2" and one seven-character mark,
    // each on its own string, give three labels of growing length.
    CChordShape shape = Chord("odd", {"x", "3", "x", "x", "x", "x"}, {"", "1", "", "", "", ""});
    shape.SetMark(3, 2, "1-2");
    shape.SetMark(2, 2, "1234567");
    const auto labels = OfClass(Elements(Svg(shape)), "label");
    ASSERT_EQ(labels.size(), 3u);
    std::map<std::string, double> size;
    for (const Element& label : labels)
        size[label.text] = label.Number("font-size");
    ASSERT_EQ(size.count("1-2"), 1u);
    // The seven-character mark is cut to its first three characters followed by a fixed multi-byte
    // ending.
    ASSERT_EQ(size.count("123\xE2\x80\xA6"), 1u);
    // Font size falls as the text grows: "1" is largest, "1-2" smaller, and the cut mark smaller
    // still.
    EXPECT_LT(size["1-2"], size["1"]);
    EXPECT_LT(size["123\xE2\x80\xA6"], size["1-2"]);
}

TEST(DiagramWriter, ScaleIsAHorizontalBoardWithRootsStandingOut)
{
    // A minor pentatonic, box 1 at the fifth fret.
    CChordShape shape;
    shape.ResetForNew();
    shape.SetChordName("A minor pentatonic");
    shape.SetIsScale(true);
    // Two frets per string from string 0 (high e) to 5 (low E); fret 5 gets finger 1 and the upper
    // fret finger 4, twelve marks in all.
    const int frets[6][2] = {{5, 8}, {5, 8}, {5, 7}, {5, 7}, {5, 7}, {5, 8}};
    for (int s = 0; s < 6; ++s)
        for (int f : frets[s])
            shape.SetMark(s, f, f == 5 ? "1" : "4");
    shape.SetStoredBaseNoteName("A");
    shape.SetBaseNote(-1);

    const std::string svg = Svg(shape);
    const auto elements = Elements(svg);
    const auto dots = OfClass(elements, "dot");
    const auto roots = OfClass(elements, "dot root");
    // Root dots carry the class "dot root", so the twelve marks are split between the two exact
    // class strings.
    EXPECT_EQ(dots.size() + roots.size(), 12u);
    // A sounds on the low and high E strings at 5, on the D string at 7.
    ASSERT_EQ(roots.size(), 3u) << svg;
    // Roots stand out by a different fill from ordinary dots.
    EXPECT_NE(roots[0].attributes.at("fill"), dots[0].attributes.at("fill"));
    // Strings run across: all dots of one string share a y, frets grow to the right.
    const auto strings = OfClass(elements, "string");
    ASSERT_EQ(strings.size(), 6u);
    // On the horizontal board a string line has equal y at both ends, and the high e lies above
    // the low E.
    EXPECT_EQ(strings[0].Number("y1"), strings[0].Number("y2"));
    EXPECT_LT(strings[0].Number("y1"), strings[5].Number("y1")) << "high e on top";
    // Every fret from the lowest to the highest mark is numbered, 5 through 8, and no nut is drawn
    // because the box does not start at fret 0.
    EXPECT_EQ(Texts(OfClass(elements, "fret-number")), (std::vector<std::string>{"5", "6", "7", "8"}));
    EXPECT_TRUE(OfClass(elements, "nut").empty());
    EXPECT_EQ(Texts(OfClass(elements, "string-name")), (std::vector<std::string>{"E", "B", "G", "D", "A", "E"}));

    // Mirrored, the fret numbers run from right to left.
    DiagramOptions options;
    options.leftHanded = true;
    const auto mirrored = OfClass(Elements(Svg(shape, options)), "fret-number");
    ASSERT_EQ(mirrored.size(), 4u);
    // In the mirrored board the first fret number lies right of the last one.
    EXPECT_GT(mirrored[0].Number("x"), mirrored[3].Number("x"));

    // An open-position scale shows the nut, with the open notes beside it.
    CChordShape open;
    open.ResetForNew();
    open.SetIsScale(true);
    // Each string has an open note and a fret-3 note; the six open notes must be drawn left of the
    // nut's x.
    for (int s = 0; s < 6; ++s) {
        open.SetMark(s, 0, "0");
        open.SetMark(s, 3, "3");
    }
    const auto openElements = Elements(Svg(open));
    ASSERT_EQ(OfClass(openElements, "nut").size(), 1u);
    const double nutX = OfClass(openElements, "nut")[0].Number("x");
    size_t beside = 0;
    for (const Element& dot : OfClass(openElements, "dot"))
        beside += dot.Number("cx") < nutX ? 1 : 0;
    for (const Element& dot : OfClass(openElements, "dot root"))
        beside += dot.Number("cx") < nutX ? 1 : 0;
    EXPECT_EQ(beside, 6u);
}

TEST(DiagramWriter, DocumentIsPlainDeterministicSvg)
{
    CChordShape shape = Chord("C <maj> & \"7\"", {"x", "3", "2", "0", "1", "0"}, {"", "3", "2", "0", "1", "0"});
    const std::string svg = Svg(shape);
    // Two renderings of the same shape must be byte-identical.
    EXPECT_EQ(svg, Svg(shape));
    // rfind with start position 0 can only match at the beginning, so this is a starts-with check
    // on the XML declaration and the svg opening tag.
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                        "version=\"1.1\" ",
                        0),
              0u);
    EXPECT_NE(svg.find("font-family=\"sans-serif\""), std::string::npos);
    // The five special characters of the name must appear as XML entities inside the title.
    EXPECT_NE(svg.find("<title>C &lt;maj&gt; &amp; &quot;7&quot;</title>"), std::string::npos);
    // No comma may appear anywhere, so number formatting must not follow a locale that writes
    // decimal commas.
    EXPECT_EQ(svg.find(','), std::string::npos) << "numbers never use a decimal comma";

    // Bytes that are not UTF-8 (a name read with the wrong charset) and control characters
    // still give a well-formed document.
    shape.SetChordName("bad \xff\x01 end");
    // Both offending bytes collapse into one three-byte sequence, and the text around them stays
    // intact.
    EXPECT_NE(Svg(shape).find("<title>bad \xEF\xBF\xBD end</title>"), std::string::npos);

    // --size sets the output width and keeps the proportions.
    DiagramOptions options;
    options.width = 400;
    const std::string sized = Svg(shape, options);
    std::smatch m;
    // With a width given, the svg tag carries width and height in front of the viewBox.
    ASSERT_TRUE(std::regex_search(sized, m, std::regex(R"(width="400" height="([\d.]+)\" viewBox="0 0 ([\d.]+) ([\d.]+)\")")));
    // Height follows the viewBox ratio: a viewBox of 200 by 300 at width 400 gives height 600.
    EXPECT_NEAR(std::stod(m[1]), 400 * std::stod(m[3]) / std::stod(m[2]), 0.01);

    // An empty shape is an empty box from the nut, titled by its form.
    CChordShape empty;
    empty.ResetForNew();
    const auto elements = Elements(Svg(empty));
    // A shape without marks still draws six fret lines from the nut and falls back to a generic
    // title.
    EXPECT_EQ(OfClass(elements, "fret").size(), 6u);
    EXPECT_EQ(OfClass(elements, "nut").size(), 1u);
    EXPECT_NE(Svg(empty).find("<title>Chord diagram</title>"), std::string::npos);
}

TEST(DiagramWriter, MoveableShapeIsDrawnWhereItIsShown)
{
    // An E-shape barre stored at A (fret 5), shown at C: the box starts at fret 8, titled "C...".
    CChordShape shape = Chord(" (E shape)", {"5", "7", "7", "6", "5", "5"}, {"1", "3", "4", "2", "1", "1"});
    shape.SetStoredBaseNoteName("A");
    shape.SetMoveable(true);
    shape.SetBaseNote(NoteFromName("C"));
    const auto elements = Elements(Svg(shape));
    EXPECT_EQ(Texts(OfClass(elements, "fret-number")), std::vector<std::string>{"8"});
    // The shown note is put in front of the stored name, giving "C (E shape)".
    EXPECT_EQ(Texts(OfClass(elements, "name")), std::vector<std::string>{"C (E shape)"});
    EXPECT_EQ(OfClass(elements, "barre").size(), 1u);
}

} // namespace
