#pragma once

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

namespace widgets {

// The module's language switch. Languages are numbered from 1 in the order
// given; the first is the language the texts are written in. Making another
// language active installs its translations into the application, which sends
// every open window a LanguageChange event; windows created later start in it.
class LanguageDispatcher : public QObject
{
    Q_OBJECT
public:
    // `translationBase` is the stem of the compiled translations, for example
    // ":/i18n/korva" for ":/i18n/korva_es.qm"; `suffixes` gives, per language,
    // the file suffix ("" for the source language).
    LanguageDispatcher(const QStringList &languages, const QString &translationBase,
                       const QStringList &suffixes, QObject *parent = nullptr);
    ~LanguageDispatcher() override;

    QStringList languages() const { return m_languages; }
    int activeLanguage() const { return m_active; }
    // Out-of-range values select the first language.
    void setActiveLanguage(int language);

signals:
    void activeLanguageChanged(int language);

private:
    QStringList m_languages;
    QString m_base;
    QStringList m_suffixes;
    int m_active = 1;
    std::unique_ptr<QTranslator> m_translator;
};

} // namespace widgets
