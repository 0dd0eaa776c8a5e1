#pragma once

#include <QAbstractNativeEventFilter>
#include <QLocale>
#include <QObject>

#include <functional>

namespace toolkit {

// The user's decimal separator, read when the program starts and again when
// the system announces that its regional settings changed.
class RegionalSettings : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    using LocaleSource = std::function<QLocale()>;

    // Without a source, the user's own regional settings. Installs itself as
    // an application-wide event filter to hear of changes.
    explicit RegionalSettings(LocaleSource source = {});
    ~RegionalSettings() override;

    static RegionalSettings& instance();
    char16_t decimalSeparator() const { return separator_; }

    // Lets tests stand in for the system's settings; takes effect at once.
    void setLocaleSource(LocaleSource source);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Windows announces a change of the regional settings to every top-level window.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void reread();

    LocaleSource source_;
    char16_t separator_ = u'.';
};

} // namespace toolkit
