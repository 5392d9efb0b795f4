#include "model/DiagramWriter.h"

#include "model/ChordFormula.h"
#include "model/ChordShape.h"
#include "model/Notes.h"
#include "model/ShapeView.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

namespace {

constexpr int kFrets = CChordShape::kFretCount;

// Chord form: strings run down the page, 20 units apart; fret spaces are 24 units high.
constexpr double kChordStringGap = 20;
constexpr double kChordFretGap = 24;
constexpr double kChordDotRadius = 8.5;
constexpr int kChordMinFrets = 5;
// Scale form: strings run across, 20 units apart; fret spaces are 40 units wide.
constexpr double kScaleStringGap = 20;
constexpr double kScaleFretGap = 40;
constexpr double kScaleDotRadius = 8.5;
constexpr double kScaleOpenColumn = 26;   // room left of the nut for open-string dots
constexpr int kScaleMinFrets = 4;

constexpr double kNameFontSize = 16;
constexpr double kMinNameFontSize = 11;
constexpr double kNameBaseline = 20;
constexpr double kSmallFontSize = 12;
constexpr double kLabelFontSize = 11;
constexpr double kMinLabelFontSize = 6;
// Rough advance of a sans-serif glyph relative to its font size, used to give a long name room
// and to shrink long labels into their dots. Deliberately generous.
constexpr double kGlyphAdvance = 0.62;
// The same for the bold labels in the dots, where a label running over the dot's edge shows at
// once; some renderers set bold text wider than others.
constexpr double kLabelGlyphAdvance = 0.75;

constexpr const char* kInk = "#000";
constexpr const char* kPaper = "#fff";
constexpr const char* kRootFill = "#c62828";

// Numbers with at most two decimals and a point whatever the locale, so the bytes never change.
std::string Num(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    std::string text(buffer, result.ptr);
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

// Length of a UTF-8 byte sequence starting with `lead`, 0 when it cannot start one.
size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Splits text into characters; bytes that are not well-formed UTF-8 become U+FFFD, so a name read
// with the wrong charset still gives a document every SVG reader accepts.
std::vector<std::string> Characters(std::string_view text)
{
    std::vector<std::string> characters;
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = SequenceLength(lead);
        bool valid = length > 0 && i + length <= text.size();
        for (size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (valid && length >= 3) {
            const auto second = static_cast<unsigned char>(text[i + 1]);
            valid = !(lead == 0xE0 && second < 0xA0) && !(lead == 0xED && second >= 0xA0) &&
                    !(lead == 0xF0 && second < 0x90) && !(lead == 0xF4 && second >= 0x90);
        }
        if (!valid) {
            characters.emplace_back("\xEF\xBF\xBD");
            ++i;
            continue;
        }
        characters.emplace_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

// XML character data: markup characters escaped, control characters (which XML 1.0 forbids)
// dropped, broken UTF-8 replaced.
std::string XmlText(std::string_view text)
{
    std::string out;
    for (const std::string& character : Characters(text)) {
        if (character.size() == 1) {
            const char c = character[0];
            if (c == '&')
                out += "&amp;";
            else if (c == '<')
                out += "&lt;";
            else if (c == '>')
                out += "&gt;";
            else if (c == '"')
                out += "&quot;";
            else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
                out += c;
            else if (c == '\t')
                out += ' ';
            continue;
        }
        out += character;
    }
    return out;
}

double EstimatedWidth(std::string_view text, double fontSize)
{
    return static_cast<double>(Characters(text).size()) * fontSize * kGlyphAdvance;
}

// The SVG document under construction. Every x coordinate goes through X(), which mirrors the
// drawing for a left-handed player; text is placed, never flipped, so it stays readable.
class SvgCanvas {
public:
    SvgCanvas(double width, bool mirrored) : m_width(width), m_mirrored(mirrored) {}

    double X(double x) const { return m_mirrored ? m_width - x : x; }

    void Line(const char* cls, double x1, double y1, double x2, double y2, double strokeWidth)
    {
        m_body += "<line class=\"" + std::string(cls) + "\" x1=\"" + Num(X(x1)) + "\" y1=\"" + Num(y1) +
                  "\" x2=\"" + Num(X(x2)) + "\" y2=\"" + Num(y2) + "\" stroke=\"" + kInk + "\" stroke-width=\"" +
                  Num(strokeWidth) + "\"/>\n";
    }

    // A rectangle between two x positions, whichever way round they come out after mirroring.
    void Rect(const char* cls, double xa, double xb, double y, double height, double radius, const char* fill)
    {
        const double left = std::min(X(xa), X(xb));
        const double right = std::max(X(xa), X(xb));
        m_body += "<rect class=\"" + std::string(cls) + "\" x=\"" + Num(left) + "\" y=\"" + Num(y) + "\" width=\"" +
                  Num(right - left) + "\" height=\"" + Num(height) + "\"";
        if (radius > 0)
            m_body += " rx=\"" + Num(radius) + "\" ry=\"" + Num(radius) + "\"";
        m_body += " fill=\"" + std::string(fill) + "\"/>\n";
    }

    void Circle(const char* cls, double cx, double cy, double r, const char* fill, const char* stroke,
                double strokeWidth)
    {
        m_body += "<circle class=\"" + std::string(cls) + "\" cx=\"" + Num(X(cx)) + "\" cy=\"" + Num(cy) +
                  "\" r=\"" + Num(r) + "\" fill=\"" + fill + "\"";
        if (stroke)
            m_body += " stroke=\"" + std::string(stroke) + "\" stroke-width=\"" + Num(strokeWidth) + "\"";
        m_body += "/>\n";
    }

    // anchor: "start", "middle" or "end" as seen right-handed; start and end swap when mirrored.
    // `cy` is the vertical middle of the text: SVG 1.1 readers disagree about baseline
    // alignment, so the baseline is placed from the font size instead.
    void Text(const char* cls, double x, double cy, double fontSize, std::string_view anchor, const char* fill,
              std::string_view text, bool bold = false)
    {
        std::string_view placed = anchor;
        if (m_mirrored && anchor == "start")
            placed = "end";
        else if (m_mirrored && anchor == "end")
            placed = "start";
        m_body += "<text class=\"" + std::string(cls) + "\" x=\"" + Num(X(x)) + "\" y=\"" +
                  Num(cy + fontSize * 0.36) + "\" font-size=\"" + Num(fontSize) + "\"";
        if (placed != "start")
            m_body += " text-anchor=\"" + std::string(placed) + "\"";
        if (bold)
            m_body += " font-weight=\"bold\"";
        m_body += " fill=\"" + std::string(fill) + "\">" + XmlText(text) + "</text>\n";
    }

    void Raw(const std::string& markup) { m_body += markup; }

    std::string Document(double height, const std::string& title, int outputWidth) const
    {
        std::string size;
        if (outputWidth > 0) {
            size = "width=\"" + std::to_string(outputWidth) + "\" height=\"" +
                   Num(height * outputWidth / m_width) + "\"";
        } else {
            size = "width=\"" + Num(m_width) + "\" height=\"" + Num(height) + "\"";
        }
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" " + size + " viewBox=\"0 0 " +
               Num(m_width) + " " + Num(height) + "\">\n"
               "<title>" + XmlText(title) + "</title>\n"
               "<rect class=\"background\" x=\"0\" y=\"0\" width=\"" + Num(m_width) + "\" height=\"" + Num(height) +
               "\" fill=\"" + kPaper + "\"/>\n"
               "<g font-family=\"sans-serif\">\n" + m_body + "</g>\n</svg>\n";
    }

private:
    double m_width;
    bool m_mirrored;
    std::string m_body;
};

std::string CellLabel(const ShapeView& view, const ShapeView::Cell& cell, DiagramLabels labels)
{
    switch (labels) {
    case DiagramLabels::Fingers: return cell.mark;
    case DiagramLabels::Notes: return NoteName(cell.note);
    case DiagramLabels::Intervals: return CDiagramWriter::IntervalName(view.BaseNote(), cell.note);
    }
    return {};
}

// A label inside a dot of radius r: shrunk to fit up to four characters, longer ones cut short.
void DotLabel(SvgCanvas& canvas, double cx, double cy, double r, const std::string& label)
{
    std::vector<std::string> characters = Characters(label);
    if (characters.empty())
        return;
    if (characters.size() > 4) {
        characters.resize(3);
        characters.emplace_back("\xE2\x80\xA6");
    }
    std::string text;
    for (const std::string& character : characters)
        text += character;
    const double fit = 2 * r * 0.92 / (kLabelGlyphAdvance * static_cast<double>(characters.size()));
    const double fontSize = std::max(kMinLabelFontSize, std::min(kLabelFontSize * r / 8.5, fit));
    canvas.Text("label", cx, cy, fontSize, "middle", kPaper, text, true);
}

// One barre: a finger laid across neighbouring strings at one fret.
struct Barre {
    int fret = 0;
    int highString = 0;   // the span's strings, high .. low in string numbers
    int lowString = 0;
};

bool IsFingerNumber(const std::string& mark)
{
    return mark.size() == 1 && mark[0] >= '1' && mark[0] <= '4';
}

// A barre is read from the fingering: the same finger number at one fret on two or more strings,
// with every string between them pressed at that fret or higher. A string left open or unplayed,
// or holding another finger at that fret, breaks the barre into the parts on either side.
std::vector<Barre> FindBarres(const ShapeView& view)
{
    std::vector<Barre> barres;
    for (int fret = 1; fret < kFrets; ++fret) {
        for (char finger = '1'; finger <= '4'; ++finger) {
            int high = -1;   // first and last string of the run holding the finger
            int low = -1;
            int fingered = 0;
            auto closeRun = [&] {
                if (fingered >= 2)
                    barres.push_back({fret, high, low});
                high = low = -1;
                fingered = 0;
            };
            for (int s = 0; s < view.StringCount(); ++s) {
                const std::string& here = view.Mark(s, fret);
                bool lower = false;
                bool higher = false;
                for (int f = 0; f < kFrets; ++f) {
                    if (view.At(s, f).IsMarked()) {
                        lower = lower || f < fret;
                        higher = higher || f > fret;
                    }
                }
                if (IsFingerNumber(here) && here[0] == finger && !lower) {
                    if (high < 0)
                        high = s;
                    low = s;
                    ++fingered;
                } else if (!here.empty() || lower || !higher) {
                    closeRun();
                }
            }
            closeRun();
        }
    }
    return barres;
}

std::pair<int, int> MarkedFrets(const ShapeView& view, int from)
{
    int lowest = -1;
    int highest = -1;
    for (int s = 0; s < view.StringCount(); ++s) {
        for (int f = from; f < kFrets; ++f) {
            if (view.At(s, f).mark.empty())
                continue;
            lowest = lowest < 0 ? f : std::min(lowest, f);
            highest = std::max(highest, f);
        }
    }
    return {lowest, highest};
}

// The name is drawn in the normal size when it fits over the drawing, else smaller, down to a
// limit past which the drawing is widened for it. Answers the font size and the width needed.
std::pair<double, double> NameFit(const std::string& name, double contentWidth)
{
    const double room = contentWidth - 8;
    const double full = EstimatedWidth(name, kNameFontSize);
    if (full <= room)
        return {kNameFontSize, contentWidth};
    const double size = std::max(kMinNameFontSize, kNameFontSize * room / full);
    return {size, std::max(contentWidth, EstimatedWidth(name, size) + 8)};
}

std::string Title(const ShapeView& view, const std::string& name)
{
    if (!name.empty())
        return name;
    return view.IsScale() ? "Scale diagram" : "Chord diagram";
}

std::string WriteChord(const ShapeView& view, const std::string& name, const DiagramOptions& options)
{
    // The frets shown: from the nut when the shape fits into the first five frets, else from its
    // lowest fretted note, with that fret's number beside the box.
    const auto [lowest, highest] = MarkedFrets(view, 1);
    int first = 1;
    if (lowest >= 0 && highest > kChordMinFrets)
        first = lowest;
    const int count = std::max(kChordMinFrets, highest - first + 1);

    const int strings = view.StringCount();
    const double boxWidth = kChordStringGap * (strings - 1);
    const double side = 34;
    const auto [nameSize, width] = NameFit(name, boxWidth + 2 * side);
    const double boxLeft = (width - boxWidth) / 2;
    const double markRow = 36;
    const double boxTop = 48;
    const double boxBottom = boxTop + kChordFretGap * count;
    const bool labelRow = options.labels != DiagramLabels::Fingers;
    // Under the strings: their labels, then a tuning of the player's own, then the capo's name.
    const bool tuningRow = view.IsRetuned();
    const bool capoRow = options.capo > 0;
    const double labelY = boxBottom + 14;
    const double tuningY = labelY + (labelRow ? 16 : 0);
    const double capoY = tuningY + (tuningRow ? 16 : 0);
    double height = boxBottom + (labelRow ? 28 : 12);
    if (tuningRow || capoRow)
        height = (capoRow ? capoY : tuningY) + 14;

    SvgCanvas canvas(width, options.leftHanded);
    // Low E on the left, as chord books draw the neck standing up in front of the reader.
    auto stringX = [&](int s) { return boxLeft + kChordStringGap * (strings - 1 - s); };
    auto fretY = [&](int fret) { return boxTop + kChordFretGap * (fret - first) + kChordFretGap / 2; };

    if (!name.empty())
        canvas.Text("name", width / 2, kNameBaseline - nameSize * 0.36, nameSize, "middle", kInk, name, true);

    for (int i = 0; i <= count; ++i) {
        const double y = boxTop + kChordFretGap * i;
        canvas.Line("fret", boxLeft, y, boxLeft + boxWidth, y, 1);
    }
    if (first == 1)
        canvas.Rect("nut", boxLeft - 0.5, boxLeft + boxWidth + 0.5, boxTop - 5, 5.5, 0, kInk);
    else
        canvas.Text("fret-number", boxLeft - kChordDotRadius - 6, fretY(first), 13, "end", kInk,
                    std::to_string(first));
    for (int s = 0; s < strings; ++s)
        canvas.Line("string", stringX(s), boxTop, stringX(s), boxBottom, 1.2);
    // The shape is drawn as fingered, counted from the capo: the capo lies over the nut, wider
    // than the strings, like the clamp on the neck.
    if (capoRow)
        canvas.Rect("capo", boxLeft - 6, boxLeft + boxWidth + 6, boxTop - 12, 5, 2.5, kInk);

    // Over each string: "o" when it sounds open, "x" when it is not played at all.
    for (int s = 0; s < strings; ++s) {
        const bool played = view.StringFret(s) >= 0;
        const double x = stringX(s);
        if (view.At(s, 0).IsMarked()) {
            canvas.Circle("open", x, markRow, 4.5, "none", kInk, 1.5);
        } else if (!played) {
            canvas.Raw("<g class=\"muted\">\n");
            canvas.Line("muted", x - 4, markRow - 4, x + 4, markRow + 4, 1.5);
            canvas.Line("muted", x - 4, markRow + 4, x + 4, markRow - 4, 1.5);
            canvas.Raw("</g>\n");
        }
    }

    const std::vector<Barre> barres = FindBarres(view);
    auto inBarre = [&](int s, int fret) {
        return std::any_of(barres.begin(), barres.end(), [&](const Barre& barre) {
            return barre.fret == fret && s >= barre.highString && s <= barre.lowString;
        });
    };
    for (const Barre& barre : barres) {
        canvas.Rect("barre", stringX(barre.lowString) - kChordDotRadius, stringX(barre.highString) + kChordDotRadius,
                    fretY(barre.fret) - kChordDotRadius, 2 * kChordDotRadius, kChordDotRadius, kInk);
    }
    for (int s = 0; s < strings; ++s) {
        for (int fret = first; fret < first + count && fret < kFrets; ++fret) {
            const auto& cell = view.At(s, fret);
            if (cell.mark.empty())
                continue;
            if (!inBarre(s, fret))
                canvas.Circle("dot", stringX(s), fretY(fret), kChordDotRadius, kInk, nullptr, 0);
            DotLabel(canvas, stringX(s), fretY(fret), kChordDotRadius, CellLabel(view, cell, options.labels));
        }
    }

    // Note names or intervals under the strings: the note each string sounds (its highest marked
    // fret), open strings included, which have no dot to carry a label.
    if (labelRow) {
        for (int s = 0; s < strings; ++s) {
            for (int fret = kFrets - 1; fret >= 0; --fret) {
                if (!view.At(s, fret).IsMarked())
                    continue;
                canvas.Text("string-label", stringX(s), labelY, kSmallFontSize, "middle", kInk,
                            CellLabel(view, view.At(s, fret), options.labels));
                break;
            }
        }
    }
    // A drop or open tuning changes every shape: the open notes are written under the strings.
    if (tuningRow) {
        for (int s = 0; s < strings; ++s)
            canvas.Text("tuning", stringX(s), tuningY, kSmallFontSize, "middle", kInk, view.TuningName(s));
    }
    if (capoRow)
        canvas.Text("capo-name", width / 2, capoY, kSmallFontSize, "middle", kInk, options.capoText);
    return canvas.Document(height, Title(view, name), options.width);
}

std::string WriteScale(const ShapeView& view, const std::string& name, const DiagramOptions& options)
{
    const auto [lowest, highest] = MarkedFrets(view, 0);
    const auto [lowestFretted, highestFretted] = MarkedFrets(view, 1);
    const bool openColumn = lowest == 0;
    int first = 1;
    if (!openColumn && lowestFretted >= 0 && highestFretted > kScaleMinFrets)
        first = lowestFretted;
    const int count = std::max(kScaleMinFrets, highestFretted - first + 1);

    const double namesColumn = 26;
    const double nutX = namesColumn + (openColumn ? kScaleOpenColumn : 8);
    const double boardWidth = kScaleFretGap * count;
    const double contentWidth = nutX + boardWidth + 14;
    const auto [nameSize, width] = NameFit(name, contentWidth);
    const double shift = (width - contentWidth) / 2;
    const double left = nutX + shift;
    const double boxTop = 38;
    const int strings = view.StringCount();
    const double boxBottom = boxTop + kScaleStringGap * (strings - 1);
    // The string names beside the board already show the tuning; a capo is named under it.
    const bool capoRow = options.capo > 0;
    const double height = boxBottom + 30 + (capoRow ? 16 : 0);

    SvgCanvas canvas(width, options.leftHanded);
    // High e on top, nut on the left (on the right when mirrored), as the window's grid.
    auto stringY = [&](int s) { return boxTop + kScaleStringGap * s; };
    auto fretX = [&](int fret) {
        return fret == 0 ? left - kScaleOpenColumn / 2 - 2 : left + kScaleFretGap * (fret - first) + kScaleFretGap / 2;
    };

    if (!name.empty())
        canvas.Text("name", width / 2, kNameBaseline - nameSize * 0.36, nameSize, "middle", kInk, name, true);
    for (int s = 0; s < strings; ++s) {
        canvas.Text("string-name", shift + namesColumn / 2 + 2, stringY(s), kSmallFontSize, "middle", kInk,
                    view.TuningName(s));
        canvas.Line("string", left, stringY(s), left + boardWidth, stringY(s), 1.2);
    }
    for (int i = 0; i <= count; ++i) {
        const double x = left + kScaleFretGap * i;
        canvas.Line("fret", x, boxTop, x, boxBottom, 1);
    }
    if (first == 1)
        canvas.Rect("nut", left - 5, left + 0.5, boxTop - 0.5, boxBottom - boxTop + 1, 0, kInk);
    for (int i = 0; i < count; ++i)
        canvas.Text("fret-number", left + kScaleFretGap * i + kScaleFretGap / 2, boxBottom + 16, kSmallFontSize,
                    "middle", kInk, std::to_string(first + i));

    for (int s = 0; s < strings; ++s) {
        for (int fret = 0; fret < kFrets; ++fret) {
            const auto& cell = view.At(s, fret);
            if (cell.mark.empty() || (fret > 0 && (fret < first || fret >= first + count)))
                continue;
            // Root notes stand out in colour and, printed in grey, by their lighter shade.
            canvas.Circle(cell.baseNote ? "dot root" : "dot", fretX(fret), stringY(s), kScaleDotRadius,
                          cell.baseNote ? kRootFill : kInk, nullptr, 0);
            DotLabel(canvas, fretX(fret), stringY(s), kScaleDotRadius, CellLabel(view, cell, options.labels));
        }
    }
    if (capoRow)
        canvas.Text("capo-name", width / 2, boxBottom + 32, kSmallFontSize, "middle", kInk, options.capoText);
    return canvas.Document(height, Title(view, name), options.width);
}

} // namespace

std::string CDiagramWriter::Write(const ShapeView& view, const std::string& name, const DiagramOptions& options)
{
    return view.IsScale() ? WriteScale(view, name, options) : WriteChord(view, name, options);
}

std::string CDiagramWriter::ShapeName(const CChordShape& shape)
{
    if (shape.IsMoveable())
        return NoteName(shape.GetBaseNote()) + shape.GetChordName();
    return shape.GetChordName();
}

bool CDiagramWriter::ParseLabels(const std::string& text, DiagramLabels& labels)
{
    if (text == "fingers")
        labels = DiagramLabels::Fingers;
    else if (text == "notes")
        labels = DiagramLabels::Notes;
    else if (text == "intervals")
        labels = DiagramLabels::Intervals;
    else
        return false;
    return true;
}

std::string CDiagramWriter::IntervalName(int root, int note)
{
    if (root < 0 || root >= kNoteCount || note < 0 || note >= kNoteCount)
        return {};
    return std::string(PlainIntervalLabel(note - root));
}
