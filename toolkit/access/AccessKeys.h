#pragma once

#include <QSet>
#include <QString>

class QMenuBar;

namespace toolkit {

// The caption with an access-key marker on its first letter or digit not in
// `taken` (compared without case), which then joins `taken`. A literal "&"
// stays visible. Without a free letter the caption gets no key.
QString withAccessKey(const QString& caption, QSet<QChar>& taken);

// Gives every title of the menu bar and every item of its menus an access key
// of its own among its neighbours, so captions need no markers of their own.
// Each action keeps its caption as it reads in iconText(). A menu opened by its
// key stays open while Alt is still down.
void assignAccessKeys(QMenuBar* menuBar);

} // namespace toolkit
