/*
 * Builds the tabbed window with the list of weights, which has a single page.
 */
#include "reference/Unit8.h"

#include "reference/ReferenceLayouts.h"

namespace starodavki {

TVesForm* VesForm = nullptr;

TVesForm::TVesForm()
    : toolkit::Form(QStringLiteral("VesForm"), QStringLiteral("Меры веса"), QSize(633, 441), toolkit::Frame::Sizeable)
    , PageControl1(buildPageControl(*this, QPalette::Base))
{
    // Shows weightList, while the weight dialog shows weightNotes; no scroll bar appears here.
    const TabPage page = addTabPage(*PageControl1, 1, QStringLiteral("Меры веса"), 1,
                                    pages::weightList(), Scrolling::None);
    TabSheet1 = page.sheet;
    RichEdit1 = page.text;
}

} // namespace starodavki
