#pragma once

// What the tests of the base forms share: the module's data module on a fresh
// embedded database, the current user's restriction flags, and a user who
// answers message boxes and works in modal windows through the seams.

#include "U_Datamodule_Library.h"
#include "database.h"
#include "languagedispatcher.h"
#include "messagedialog.h"
#include "testdatabase.h"

#include <QDialog>
#include <QtTest>

#include <deque>
#include <functional>
#include <memory>

struct Message
{
    QString text;
    widgets::MsgDlgType type;
    widgets::MsgDlgButtons buttons;
};

class FormsFixture
{
public:
    FormsFixture()
    {
        DataModule_Library = new TDataModule_Library;
        DataModule_Library->Database1->adopt(host.connection());
        widgets::MessageSeam::setMessageHook([this](const QString &text, widgets::MsgDlgType type, widgets::MsgDlgButtons buttons) {
            messages.push_back({text, type, buttons});
            if (answers.empty())
                return int(widgets::mrOk);
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        });
        widgets::MessageSeam::setModalHook([this](QDialog *dialog) {
            ++modalShows;
            dialog->activateWindow();
            if (!QTest::qWaitForWindowActive(dialog))
                qWarning("the modal window did not become active");
            if (user)
                user(dialog);
            return dialog->result();
        });
    }

    ~FormsFixture()
    {
        widgets::MessageSeam::setMessageHook({});
        widgets::MessageSeam::setModalHook({});
        delete DataModule_Library;
        DataModule_Library = nullptr;
    }

    db::Database &dataBase() { return *DataModule_Library->Database1; }

    void setLanguage(int language) { DataModule_Library->siLangDispatcher_Main->setActiveLanguage(language); }

    // The session user's row of KORVA.USUARIO; an invalid value is NULL.
    void setRestrictions(const QVariant &noInsert, const QVariant &noUpdate, const QVariant &noDelete)
    {
        host.exec("DELETE FROM KORVA.USUARIO WHERE USUARIO = 'DEMO'");
        host.exec("INSERT INTO KORVA.USUARIO (USUARIO, NOME, NO_INSERT, NO_UPDATE, NO_DELETE) "
                  "VALUES ('DEMO', 'Demo', :i, :u, :d)",
                  {{"i", noInsert}, {"u", noUpdate}, {"d", noDelete}});
    }

    // Companies 1 and 2 are the user's, 3 is not; the user may do everything.
    void addCompanies()
    {
        host.exec("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'KORVA ALIMENTOS LTDA')");
        host.exec("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'DISTRIBUIDORA NORTE S.A.')");
        host.exec("INSERT INTO KORVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'LOGISTICA SUL LTDA')");
        setRestrictions(0, 0, 0);
        host.exec("INSERT INTO KORVA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('DEMO', 1)");
        host.exec("INSERT INTO KORVA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('DEMO', 2)");
    }

    void addLayout(int id, const QString &description, int active = 1)
    {
        host.exec("INSERT INTO KORVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, CODIGO_EMPRESA, DESCRICAO, ATIVO, NOVO_LAYOUT) "
                  "VALUES (:id, 1, :d, :a, 1)",
                  {{"id", id}, {"d", description}, {"a", active}});
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const Message &message : messages)
            texts << message.text;
        return texts;
    }

    TestDatabase host;
    std::vector<Message> messages;
    std::deque<int> answers;            // the buttons the user presses, in order (OK when none is left)
    std::function<void(QDialog *)> user;   // what the user does in a modal window
    int modalShows = 0;
};
