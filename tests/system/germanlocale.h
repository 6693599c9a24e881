// Switches the C library and Qt's default locale to German (comma as decimal separator) for the
// life of the object, to show that file numbers do not follow the user's locale.
#pragma once

#include <QByteArray>
#include <QLocale>
#include <clocale>

namespace plendra::test {

class GermanLocale
{
public:
    GermanLocale() : m_previousC(std::setlocale(LC_ALL, nullptr))
    {
        m_cSwitched = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~GermanLocale()
    {
        std::setlocale(LC_ALL, m_previousC.constData());
        QLocale::setDefault(m_previousQt);
    }
    GermanLocale(const GermanLocale &) = delete;
    GermanLocale &operator=(const GermanLocale &) = delete;

    // False when the system lacks de_DE.UTF-8 (scripts/install-deps generates it).
    bool cLocaleSwitched() const { return m_cSwitched; }

private:
    QByteArray m_previousC;
    QLocale m_previousQt;
    bool m_cSwitched = false;
};

} // namespace plendra::test
