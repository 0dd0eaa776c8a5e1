/*
 * Builds the dialog of span measures from the shared dialog layout, with a soft bevel around the
 * text.
 */
#include "reference/Unit2.h"

#include "reference/ReferenceLayouts.h"

namespace starodavki {

TTabMeraForm* TabMeraForm = nullptr;

TTabMeraForm::TTabMeraForm()
    : toolkit::Form(QStringLiteral("TabMeraForm"), QStringLiteral("Пядевыя меры"), QSize(635, 443), toolkit::Frame::Dialog)
{
    // The headline is longer than the window title, so the two strings are kept apart.
    const auto controls = buildReferenceDialog(*this, QStringLiteral("Пядевыя меры длины и разстоянiя"), 136,
                                               pages::spanMeasures(), Bevel::Soft);
    Label1 = controls.headline;
    RichEdit1 = controls.text;
}

} // namespace starodavki
