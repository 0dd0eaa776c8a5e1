/*
 * Builds the dialog with the notes on weights, using the shared dialog layout with a soft bevel
 * around the text.
 */
#include "reference/Unit11.h"

#include "reference/ReferenceLayouts.h"

namespace starodavki {

// Starts null; constructing the form does not fill it in.
TTabVesForm* TabVesForm = nullptr;

TTabVesForm::TTabVesForm()
    : toolkit::Form(QStringLiteral("TabVesForm"), QStringLiteral("Меры веса"), QSize(635, 443), toolkit::Frame::Dialog)
{
    const auto controls = buildReferenceDialog(*this, QStringLiteral("Меры веса"), 264,
                                               pages::weightNotes(), Bevel::Soft);
    Label1 = controls.headline;
    RichEdit1 = controls.text;
}

} // namespace starodavki
