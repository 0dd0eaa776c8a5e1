/*
 * Builds the dialog of time measures from the shared dialog layout, without a bevel.
 */
#include "reference/Unit7.h"

#include "reference/ReferenceLayouts.h"

namespace starodavki {

TTabVremyaForm* TabVremyaForm = nullptr;

TTabVremyaForm::TTabVremyaForm()
    : toolkit::Form(QStringLiteral("TabVremyaForm"), QStringLiteral("Меры времени"), QSize(635, 443), toolkit::Frame::Dialog)
{
    // Takes timeMeasures, not the timeMeasuresTabbed text that the tabbed window shows.
    const auto controls = buildReferenceDialog(*this, QStringLiteral("Меры времени"), 216,
                                               pages::timeMeasures(), Bevel::None);
    Label1 = controls.headline;
    RichEdit1 = controls.text;
}

} // namespace starodavki
