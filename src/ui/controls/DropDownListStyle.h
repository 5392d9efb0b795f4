#pragma once

#include <QProxyStyle>

// The application's style, except that a combo box opens its list below itself, a page of entries
// at a time, instead of as a pop-up centred on the chosen entry. A pop-up is made as wide as the
// box's longest entry, which the box finds by measuring every entry each time it opens: for a
// chord box of tens of thousands of names that took a third of a second.
class CDropDownListStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};
