#include "toolkit/access/AccessKeys.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace toolkit {

namespace {

QString escaped(const QString& caption)
{
    QString result = caption;
    return result.replace(u'&', QStringLiteral("&&"));
}

// Siblings share one set of keys; each submenu starts its own.
void assignAmong(const QList<QAction*>& actions)
{
    QSet<QChar> taken;
    for (QAction* action : actions) {
        if (action->isSeparator())
            continue;
        // iconText() is the caption without markers, so a second pass starts afresh.
        const QString caption = action->iconText();
        action->setIconText(caption);
        action->setText(withAccessKey(caption, taken));
        if (QMenu* submenu = action->menu())
            assignAmong(submenu->actions());
    }
}

} // namespace

QString withAccessKey(const QString& caption, QSet<QChar>& taken)
{
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar key = caption.at(i).toUpper();
        if (!key.isLetterOrNumber() || taken.contains(key))
            continue;
        taken.insert(key);
        return escaped(caption.left(i)) + u'&' + escaped(caption.mid(i));
    }
    return escaped(caption);
}

void assignAccessKeys(QMenuBar* menuBar) { assignAmong(menuBar->actions()); }

} // namespace toolkit
