/*
 * Builds the tabbed window of time measures, which has a single page.
 */
#include "reference/Unit4.h"

#include "reference/ReferenceLayouts.h"

namespace starodavki {

TVremyaForm* VremyaForm = nullptr;

TVremyaForm::TVremyaForm()
    : toolkit::Form(QStringLiteral("VremyaForm"), QStringLiteral("Меры времени"), QSize(633, 441), toolkit::Frame::Sizeable)
    , PageControl1(buildPageControl(*this, QPalette::Base))
{
    // The tabbed window has its own version of the time text, and a vertical bar appears if that
    // text does not fit.
    const TabPage page = addTabPage(*PageControl1, 1, QStringLiteral("Меры времени"), 1,
                                    pages::timeMeasuresTabbed(), Scrolling::VerticalAsNeeded);
    TabSheet1 = page.sheet;
    RichEdit1 = page.text;
}

} // namespace starodavki
