/*
 * Builds a window of five tabbed text pages, one for each further group of measures. The tab
 * control is made first, and the constructor body then appends the pages to it.
 */
#include "reference/Unit13.h"

#include "reference/ReferenceLayouts.h"

namespace starodavki {

TDrugieMeryForm* DrugieMeryForm = nullptr;

TDrugieMeryForm::TDrugieMeryForm()
    : toolkit::Form(QStringLiteral("DrugieMeryForm"), QStringLiteral("Другiя меры"), QSize(633, 441), toolkit::Frame::Sizeable)
    , PageControl1(buildPageControl(*this, QPalette::Button))
{
    // The third tab holds RichEdit4 and the fourth RichEdit3.
    const auto addPage = [this](QWidget*& sheet, QTextEdit*& text, int sheetNumber, const QString& caption,
                                int textNumber, pages::PageLines lines) {
        // The sheet and text parameters are references to the member pointers, so each call fills
        // in two members of the form.
        const TabPage page = addTabPage(*PageControl1, sheetNumber, caption, textNumber, lines, Scrolling::None);
        sheet = page.sheet;
        text = page.text;
    };
    // Tabs appear in the order of these calls, because each page is appended; swapping two calls
    // swaps their tabs.
    addPage(TabSheet1, RichEdit1, 1, QStringLiteral("Меры длины"), 1, pages::otherLength());
    addPage(TabSheet2, RichEdit2, 2, QStringLiteral("Меры жидкихъ телъ"), 2, pages::otherLiquids());
    addPage(TabSheet3, RichEdit4, 3, QStringLiteral("Меры сыпучихъ телъ"), 4, pages::otherDryGoods());
    addPage(TabSheet4, RichEdit3, 4, QStringLiteral("Меры объема"), 3, pages::otherCubic());
    addPage(TabSheet5, RichEdit5, 5, QStringLiteral("Аптекарскiй весъ"), 5, pages::otherApothecary());
}

} // namespace starodavki
