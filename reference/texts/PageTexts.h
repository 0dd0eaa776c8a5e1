#pragma once

#include <span>
#include <string_view>

// The fixed texts of the reference pages: one list of lines per page, each line
// one paragraph of its text box, an empty line an empty paragraph.
namespace starodavki::pages {

using PageLines = std::span<const std::u16string_view>;

PageLines spanMeasures();        // TabMeraForm
PageLines volumeMeasures();      // TabObjemForm
PageLines weightNotes();         // TabVesForm
PageLines weightList();          // VesForm
PageLines timeMeasures();        // TabVremyaForm
PageLines timeMeasuresTabbed();  // VremyaForm
PageLines money();               // DengaForm
PageLines otherLength();         // DrugieMeryForm, tab "Меры длины"
PageLines otherLiquids();        // DrugieMeryForm, tab "Меры жидкихъ телъ"
PageLines otherDryGoods();       // DrugieMeryForm, tab "Меры сыпучихъ телъ"
PageLines otherCubic();          // DrugieMeryForm, tab "Меры объема"
PageLines otherApothecary();     // DrugieMeryForm, tab "Аптекарскiй весъ"

} // namespace starodavki::pages
