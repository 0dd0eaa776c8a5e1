#pragma once

#include <QWidget>

namespace toolkit {

// An etched frame drawn around a group of controls: a shadow-coloured
// rectangle over a highlight-coloured one a pixel further down and right.
// It takes no input and stays behind the controls created after it.
class Bevel : public QWidget {
    Q_OBJECT
public:
    Bevel(const QString& objectName, const QRect& geometry, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace toolkit
