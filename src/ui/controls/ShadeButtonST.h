#pragma once

#include "ui/controls/ButtonST.h"
#include "ui/controls/CeXDib.h"

// A CButtonST whose face is a computed, softly shaded picture: light at the top left, dark at the
// bottom right, flat in the middle, with a fine grain. The faces are computed once per ApplyShade
// (and again when the button changes size); painting only copies them.
class CShadeButtonST : public CButtonST
{
    Q_OBJECT

public:
    // The soft bump is the only shading the program uses; any other type gives an evenly grained
    // face without a bump.
    static constexpr int kShadeSoftBump = 6;

    explicit CShadeButtonST(QWidget* parent = nullptr);
    explicit CShadeButtonST(const QString& text, QWidget* parent = nullptr);

    // granularity: strength of the grain (0..127); highlight: how much lighter the hot face is,
    // in percent; coloring: how far the face is tinted towards colour, in percent (0..100).
    void ApplyShade(int shadeType, int granularity = 8, int highlight = 10, int coloring = 0,
                    QColor colour = QColor(0, 0, 0));
    bool HasShade() const { return m_bHasShade; }

    const CCeXDib& GetNormalFace() const { return m_dNormal; }
    const CCeXDib& GetHotFace() const { return m_dHot; }
    const CCeXDib& GetPressedFace() const { return m_dPressed; }

    // The face pattern as palette levels for a w × h face; row 0 of the result is the bottom row.
    static void ComputeSoftBump(CCeXDib& face, int granularity, unsigned seed);

protected:
    void DrawFace(QPainter& painter, const QRect& rect, bool pressed) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildFaces();

    bool m_bHasShade = false;
    int m_nShadeType = kShadeSoftBump;
    int m_nGranularity = 8;
    int m_nHighlight = 10;
    int m_nColoring = 0;
    QColor m_crColoring;
    CCeXDib m_dNormal;
    CCeXDib m_dHot;
    CCeXDib m_dPressed;
};
