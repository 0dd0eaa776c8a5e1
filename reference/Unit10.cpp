/*
 * Builds the window of volume measures: the shared dialog layout creates the headline and the
 * text, and the members keep the pointers.
 */
#include "reference/Unit10.h"

#include "reference/ReferenceLayouts.h"

namespace starodavki {

// Starts null; the constructor does not set it.
TTabObjemForm* TabObjemForm = nullptr;

TTabObjemForm::TTabObjemForm()
    : toolkit::Form(QStringLiteral("TabObjemForm"), QStringLiteral("Меры объема"), QSize(635, 443), toolkit::Frame::Dialog)
{
    const auto controls = buildReferenceDialog(*this, QStringLiteral("Меры объема"), 240,
                                               pages::volumeMeasures(), Bevel::None);
    Label1 = controls.headline;
    RichEdit1 = controls.text;
}

} // namespace starodavki
