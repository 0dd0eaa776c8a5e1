#pragma once

#include "conversion/core/ConversionPage.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <initializer_list>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace toolkit {
class CompletingComboBox;
class RadioGroup;
} // namespace toolkit

namespace starodavki {

// The object names of one tab's controls; the tabs share one layout but name
// their controls differently.
struct ConversionTabNames {
    QString upperFrame;
    QString upperHeading;
    QString measureLabel;
    QString quantityLabel;
    QString resultLabel;
    QString lowerHeading;
    QString instruction;
    QString measureBox;
    QString quantityBox;
    QString convertButton;
    QString baseResultBox;
    QString clearButton;
    QString sourceGroup;
    QString targetGroup;
    QString betweenQuantityBox;
    QString betweenButton;
    QString betweenResultBox;
};

// The controls the keyboard can reach, named by what they do.
enum class TabStop {
    QuantityBox,
    ConvertButton,
    MeasureBox,
    BaseResultBox,
    ClearButton,
    SourceGroup,
    TargetGroup,
    BetweenQuantityBox,
    BetweenButton,
    BetweenResultBox,
};

// Each window's first conversion tab names its controls alike and orders them
// alike for the keyboard.
ConversionTabNames firstTabNames();
extern const std::array<TabStop, 10> firstTabOrder;

// What differs between the conversion tabs.
struct ConversionTabDescription {
    QString sheetName;
    QString caption;
    const MeasureTable& table;
    ConversionTabNames names;
    std::array<TabStop, 10> tabOrder;
    QString upperHeading; // names the base unit in words
    QString resultHeading; // the base unit, above the result box
    int radioColumns;
    QRect targetGroupGeometry;
};

// One tab of a conversion window: builds its controls at their fixed places
// and serves them to the conversion operations as a page.
class ConversionTab : public QWidget, public ConversionPage {
    Q_OBJECT
public:
    explicit ConversionTab(const ConversionTabDescription& description);

    const QString& caption() const { return caption_; }
    QPushButton* convertButton() const { return convertButton_; }
    QPushButton* betweenButton() const { return betweenButton_; }
    QPushButton* clearButton() const { return clearButton_; }

    // Runs one operation on this page. A failure that abandons it goes to the
    // error report here, so that none escapes into the event loop.
    void run(void (*operation)(ConversionPage&));

    std::u16string quantityText() const override;
    std::u16string measureText() const override;
    int measurePosition() const override;
    void setBaseResult(const std::u16string& text) override;
    std::u16string betweenQuantityText() const override;
    int sourcePosition() const override;
    int targetPosition() const override;
    void setBetweenResult(const std::u16string& text) override;
    void setQuantityText(const std::u16string& text) override;
    void setBetweenQuantityText(const std::u16string& text) override;
    char16_t decimalSeparator() const override;
    void advise(const std::u16string& message) override;

private:
    // The captions above the boxes of the upper section.
    struct Captions {
        QLabel* measure;
        QLabel* quantity;
        QLabel* result;
    };

    // The table's measures as the measure box and the radio groups list them.
    struct MeasureNames {
        QStringList list;
        QStringList radio;
    };

    Captions createDecoration(const ConversionTabDescription& description);
    void createTabStop(TabStop stop, const ConversionTabDescription& description, const MeasureNames& measures);
    QLineEdit* createEdit(const QString& name, const QRect& geometry, const QString& accessibleName);
    QPushButton* createButton(const QString& name, const QRect& geometry, const QString& text);
    QLabel* createLabel(const QString& name, QPoint position, const QString& text);

    QString caption_;
    QLineEdit* quantityBox_ = nullptr;
    toolkit::CompletingComboBox* measureBox_ = nullptr;
    QLineEdit* baseResultBox_ = nullptr;
    QLineEdit* betweenQuantityBox_ = nullptr;
    toolkit::RadioGroup* sourceGroup_ = nullptr;
    toolkit::RadioGroup* targetGroup_ = nullptr;
    QLineEdit* betweenResultBox_ = nullptr;
    QPushButton* convertButton_ = nullptr;
    QPushButton* betweenButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
};

// Gives a conversion window its font and a page control that fills it and
// holds the tabs in the order given; returns the page control.
QTabWidget* FillWithTabs(QWidget* window, std::initializer_list<ConversionTab*> tabs);

} // namespace starodavki
