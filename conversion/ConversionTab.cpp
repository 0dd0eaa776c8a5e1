/*
 * Builds one tab of a conversion window from a description and serves as the page through which
 * the conversion operations see its controls. The constructor creates the captions, then the
 * controls in the description's tab order, and links captions to boxes last. Afterwards run()
 * passes the tab itself to an operation, which reads texts and positions through the getters and
 * writes results through the setters. Texts cross that border as UTF-16 strings and become
 * QStrings on the way in. FillWithTabs finally puts finished tabs into a window.
 */
#include "conversion/ConversionTab.h"

#include "toolkit/access/Announcement.h"
#include "toolkit/Bevel.h"
#include "toolkit/CompletingComboBox.h"
#include "toolkit/EditBox.h"
#include "toolkit/Fonts.h"
#include "toolkit/Label.h"
#include "toolkit/MessageReport.h"
#include "toolkit/PageControl.h"
#include "toolkit/RadioGroup.h"
#include "toolkit/RegionalSettings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <exception>

namespace starodavki {

namespace {

const QString faceName = QStringLiteral("Tahoma");
// FillWithTabs gives the whole window the 11 height; captions and the between button override it
// with 13 through captionFont().
constexpr int controlFontHeight = 11;
constexpr int captionFontHeight = 13;

// Serves both as the visible label and as the box's accessible name, so the two cannot drift
// apart.
const QString measureCaption = QStringLiteral("Древнерусская мера");
const QString quantityCaption = QStringLiteral("Количество");
const QString lowerHeadingText = QStringLiteral("Тутъ Вы можете вычислять количества меръ относительно другъ друга.");
const QString instructionText = QStringLiteral(
    "Выбирайте изходную меру и ея количество, а затемъ нажимайте кнопку переводъ для вычисленiя ея количества въ "
    "мере на выходе.");
const QString sourceCaption = QStringLiteral("Стародавки - исходная мера");
const QString targetCaption = QStringLiteral("Стародавки - мера на выходе");

// Every conversion tab has its controls at the same places.
const QRect upperFrameGeometry(3, 3, 510, 82);
const QPoint upperHeadingPosition(16, 7);
// The x values 16, 182 and 369 repeat those of the boxes below at y 48; a box that moves needs its
// label moved too.
const QPoint measureLabelPosition(16, 26);
const QPoint quantityLabelPosition(182, 26);
const QPoint resultLabelPosition(369, 26);
const QPoint lowerHeadingPosition(16, 107);
const QRect instructionGeometry(16, 125, 622, 36);
const QRect measureBoxGeometry(16, 48, 151, 21);
const QRect quantityBoxGeometry(182, 48, 100, 21);
// Fits between its neighbours with 6 pixels on either side: the quantity box ends at 182 + 100 =
// 282, and the button ends at 288 + 75 = 363, before the result box at 369.
const QRect convertButtonGeometry(288, 46, 75, 21);
const QRect baseResultBoxGeometry(369, 48, 100, 21);
const QRect clearButtonGeometry(519, 23, 91, 25);
// Ends at 171 + 206 = 377, 6 pixels above the row at 383. The target group's rectangle comes from
// the description and has to clear that row as well.
const QRect sourceGroupGeometry(3, 171, 305, 206);
const QRect betweenQuantityBoxGeometry(3, 383, 250, 21);
const QRect betweenButtonGeometry(270, 383, 80, 21);
const QRect betweenResultBoxGeometry(369, 383, 250, 21);

QString fromCore(std::u16string_view text)
{
    // The length is passed because a string view need not end in a zero; without it Qt would read
    // on until it met one. The characters are copied, so the result may outlive the view.
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

using NameOf = std::u16string_view (MeasureTable::*)(std::size_t) const;

// Calls the chosen member function for positions 0 to size() - 1, so entry i is the name at table
// position i. Sorting or skipping here would break that match.
QStringList namesOf(const MeasureTable& table, NameOf name)
{
    QStringList names;
    for (std::size_t position = 0; position < table.size(); ++position)
        names.append(fromCore((table.*name)(position)));
    return names;
}

// A function rather than a constant: a QFont at namespace scope would be constructed before main
// has made the QApplication it needs.
QFont captionFont() { return toolkit::fontFor(faceName, captionFontHeight); }

} // namespace

// Lists each TabStop exactly once, as every tab order must. A stop left out leaves its control
// pointer null, and one listed twice creates a second control on top of the first.
const std::array<TabStop, 10> firstTabOrder = {
    TabStop::QuantityBox, TabStop::ConvertButton,      TabStop::MeasureBox,       TabStop::SourceGroup,
    TabStop::TargetGroup, TabStop::BetweenQuantityBox, TabStop::BetweenResultBox, TabStop::BetweenButton,
    TabStop::BaseResultBox, TabStop::ClearButton,
};

// Designated initialisers must follow the field order of ConversionTabNames, and a field left out
// would silently become an empty name.
ConversionTabNames firstTabNames()
{
    return {.upperFrame = QStringLiteral("Bevel1"),
            .upperHeading = QStringLiteral("Label7"),
            .measureLabel = QStringLiteral("Label2"),
            .quantityLabel = QStringLiteral("Label6"),
            .resultLabel = QStringLiteral("Label9"),
            .lowerHeading = QStringLiteral("Label10"),
            .instruction = QStringLiteral("Label8"),
            .measureBox = QStringLiteral("ComboBox1"),
            .quantityBox = QStringLiteral("Edit1"),
            .convertButton = QStringLiteral("Button1"),
            .baseResultBox = QStringLiteral("Edit5"),
            .clearButton = QStringLiteral("Button5"),
            .sourceGroup = QStringLiteral("RadioGroup1"),
            .targetGroup = QStringLiteral("RadioGroup2"),
            .betweenQuantityBox = QStringLiteral("Edit3"),
            .betweenButton = QStringLiteral("Button3"),
            .betweenResultBox = QStringLiteral("Edit4")};
}

// The page base keeps only a reference to the table, so the table must outlive the tab. The
// caption is copied, and the rest of the description is needed only during construction. The tab
// starts without a parent and gets one when it is added to a page control.
ConversionTab::ConversionTab(const ConversionTabDescription& description)
    : ConversionPage(description.table), caption_(description.caption)
{
    setObjectName(description.sheetName);
    // Decoration first, so that it lies beneath the controls; the controls in
    // tab order, which Qt takes from the order of creation.
    const Captions captions = createDecoration(description);
    const MeasureNames measures{namesOf(description.table, &MeasureTable::listName),
                                namesOf(description.table, &MeasureTable::radioName)};
    // Fills the control pointers, which are null until then; the buddy links below and all getters
    // and setters depend on it having finished.
    for (TabStop stop : description.tabOrder)
        createTabStop(stop, description, measures);
    // Screen readers learn which caption labels which box.
    captions.measure->setBuddy(measureBox_);
    captions.quantity->setBuddy(quantityBox_);
    captions.result->setBuddy(baseResultBox_);
}

ConversionTab::Captions ConversionTab::createDecoration(const ConversionTabDescription& description)
{
    const ConversionTabNames& names = description.names;
    new toolkit::Bevel(names.upperFrame, upperFrameGeometry, this);
    createLabel(names.upperHeading, upperHeadingPosition, description.upperHeading);
    // All three fields are QLabel pointers, so a swapped order would still compile but tie
    // captions to the wrong boxes.
    const Captions captions{createLabel(names.measureLabel, measureLabelPosition, measureCaption),
                            createLabel(names.quantityLabel, quantityLabelPosition, quantityCaption),
                            createLabel(names.resultLabel, resultLabelPosition, description.resultHeading)};
    createLabel(names.lowerHeading, lowerHeadingPosition, lowerHeadingText);
    toolkit::wrappedLabel(names.instruction, instructionText, instructionGeometry, captionFont(), this);
    return captions;
}

void ConversionTab::createTabStop(TabStop stop, const ConversionTabDescription& description,
                                  const MeasureNames& measures)
{
    const ConversionTabNames& names = description.names;
    // Each case stores its control in the matching member; with no default, a compiler can warn
    // about a stop that is not handled.
    switch (stop) {
    case TabStop::QuantityBox:
        quantityBox_ = createEdit(names.quantityBox, quantityBoxGeometry, quantityCaption);
        break;
    case TabStop::ConvertButton:
        convertButton_ = createButton(names.convertButton, convertButtonGeometry, QStringLiteral("Разчетъ"));
        break;
    case TabStop::MeasureBox:
        measureBox_ = new toolkit::CompletingComboBox(names.measureBox, measures.list, this);
        measureBox_->setGeometry(measureBoxGeometry);
        measureBox_->setAccessibleName(measureCaption);
        break;
    case TabStop::BaseResultBox:
        baseResultBox_ = createEdit(names.baseResultBox, baseResultBoxGeometry, description.resultHeading);
        break;
    case TabStop::ClearButton:
        clearButton_ = createButton(names.clearButton, clearButtonGeometry, QStringLiteral("Очистить все"));
        break;
    case TabStop::SourceGroup:
        // Both groups receive the same radio list, so equal source and target positions mean the
        // same measure.
        sourceGroup_ = new toolkit::RadioGroup(names.sourceGroup, sourceCaption, measures.radio,
                                               description.radioColumns, this);
        sourceGroup_->setGeometry(sourceGroupGeometry);
        break;
    case TabStop::TargetGroup:
        targetGroup_ = new toolkit::RadioGroup(names.targetGroup, targetCaption, measures.radio,
                                               description.radioColumns, this);
        targetGroup_->setGeometry(description.targetGroupGeometry);
        break;
    case TabStop::BetweenQuantityBox:
        // No label is tied to this box, so its accessible name is all that tells a screen reader
        // what it holds.
        betweenQuantityBox_ = createEdit(names.betweenQuantityBox, betweenQuantityBoxGeometry,
                                         QStringLiteral("Количество исходной меры"));
        break;
    case TabStop::BetweenButton:
        betweenButton_ = createButton(names.betweenButton, betweenButtonGeometry, QStringLiteral("Переводъ"));
        // A font set on the widget itself wins over the one inherited from the window.
        betweenButton_->setFont(captionFont());
        break;
    case TabStop::BetweenResultBox:
        betweenResultBox_ = createEdit(names.betweenResultBox, betweenResultBoxGeometry,
                                       QStringLiteral("Количество меры на выходе"));
        break;
    }
}

QLineEdit* ConversionTab::createEdit(const QString& name, const QRect& geometry, const QString& accessibleName)
{
    auto* edit = new toolkit::EditBox(name, this);
    edit->setGeometry(geometry);
    edit->setAccessibleName(accessibleName);
    return edit;
}

// Connects no click; the window reaches the buttons through the public accessors.
QPushButton* ConversionTab::createButton(const QString& name, const QRect& geometry, const QString& text)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    // A default-button frame would shrink the face; Enter is the window's business.
    button->setAutoDefault(false);
    button->setGeometry(geometry);
    return button;
}

QLabel* ConversionTab::createLabel(const QString& name, QPoint position, const QString& text)
{
    return toolkit::autoSizeLabel(name, text, position, captionFont(), this);
}

void ConversionTab::run(void (*operation)(ConversionPage&))
{
    // ConversionFailure derives from std::exception, so its handler has to come first; otherwise
    // the general one would take it and lose the quoted range.
    try {
        operation(*this);
    } catch (const ConversionFailure& failure) {
        // Offsets need no conversion, since both string types count UTF-16 units: a quotation of
        // three units after a one-unit opening is from 1, length 3.
        toolkit::reportFailure(window(), fromCore(failure.text()), qsizetype(failure.quotedFrom()),
                               qsizetype(failure.quotedLength()));
    } catch (const std::exception& failure) {
        toolkit::reportFailure(window(), QString::fromUtf8(failure.what()));
    }
}

// Hands out the text as typed; judging it is left to the operation, which throws if it is
// unacceptable.
std::u16string ConversionTab::quantityText() const { return quantityBox_->text().toStdU16String(); }
std::u16string ConversionTab::measureText() const { return measureBox_->currentText().toStdU16String(); }
int ConversionTab::measurePosition() const { return measureBox_->itemIndex(); }
// A result is heard where the focus is, as the user pressed the button; a
// cleared box says nothing.
void ConversionTab::setBaseResult(const std::u16string& text)
{
    baseResultBox_->setText(fromCore(text));
    // The text is read back from the box, so it must be set first, or the previous result would be
    // announced.
    toolkit::announce(*this, baseResultBox_->text());
}

std::u16string ConversionTab::betweenQuantityText() const { return betweenQuantityBox_->text().toStdU16String(); }
int ConversionTab::sourcePosition() const { return sourceGroup_->itemIndex(); }
int ConversionTab::targetPosition() const { return targetGroup_->itemIndex(); }
void ConversionTab::setBetweenResult(const std::u16string& text)
{
    betweenResultBox_->setText(fromCore(text));
    toolkit::announce(*this, betweenResultBox_->text());
}
void ConversionTab::setQuantityText(const std::u16string& text) { quantityBox_->setText(fromCore(text)); }

// Unlike the result setters, the two quantity setters announce nothing.
void ConversionTab::setBetweenQuantityText(const std::u16string& text)
{
    betweenQuantityBox_->setText(fromCore(text));
}

char16_t ConversionTab::decimalSeparator() const { return toolkit::RegionalSettings::instance().decimalSeparator(); }

// window() is the top-level window holding the tab, so the message belongs to it and not to the
// tab page.
void ConversionTab::advise(const std::u16string& message) { toolkit::showAdvisory(window(), fromCore(message)); }

// Adding a tab reparents it, so the page control deletes it in the end; the tabs must be allocated
// with new and not deleted by the caller.
QTabWidget* FillWithTabs(QWidget* window, std::initializer_list<ConversionTab*> tabs)
{
    // Child widgets inherit this font, including tabs added afterwards, except where they set
    // their own.
    window->setFont(toolkit::fontFor(faceName, controlFontHeight));
    QTabWidget* pageControl = toolkit::addPageControl(*window);
    for (ConversionTab* tab : tabs)
        pageControl->addTab(tab, tab->caption());
    return pageControl;
}

} // namespace starodavki
