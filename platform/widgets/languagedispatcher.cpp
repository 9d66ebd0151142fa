/*
 * Keeps at most one QTranslator installed, the one for the active language. setActiveLanguage
 * removes the previous translator, loads the new language's file by its suffix and emits
 * activeLanguageChanged.
 */
#include "languagedispatcher.h"

#include <QCoreApplication>
#include <QTranslator>

namespace widgets {

LanguageDispatcher::LanguageDispatcher(const QStringList &languages, const QString &translationBase,
                                       const QStringList &suffixes, QObject *parent)
    : QObject(parent), m_languages(languages), m_base(translationBase), m_suffixes(suffixes)
{
}

LanguageDispatcher::~LanguageDispatcher()
{
    // The application holds the raw pointer, so the translator is removed before the unique_ptr
    // destroys it.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    // For example, 0 or count + 1 falls back to language 1.
    if (language < 1 || language > m_languages.size())
        language = 1;
    // Re-selecting the active language reloads nothing and emits no signal.
    if (language == m_active)
        return;
    m_active = language;

    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    // value() gives an empty suffix past the list's end, so such a language uses the source texts.
    const QString suffix = m_suffixes.value(language - 1);
    if (!suffix.isEmpty()) {
        auto translator = std::make_unique<QTranslator>();
        // For example, base ":/i18n/korva" and suffix "es" load ":/i18n/korva_es.qm"; a failed
        // load leaves no translator, so the source texts show.
        if (translator->load(m_base + QLatin1Char('_') + suffix + QLatin1String(".qm"))) {
            QCoreApplication::installTranslator(translator.get());
            m_translator = std::move(translator);
        }
    }
    if (!m_translator) {
        // Removing a translator already sent LanguageChange; with nothing removed
        // and nothing installed, the open windows still need to hear of it.
        QEvent event(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
    }
    emit activeLanguageChanged(language);
}

} // namespace widgets
