#include "PreenchimentoZPL.h"

#include <QCoreApplication>

#include "FonteEtiqueta.h"
#include "MarcadoresZPL.h"
#include "failure.h"
#include "texthelpers.h"

#include <algorithm>
#include <optional>

namespace printing {

namespace {

// The data of a field as the printer reads it: from the "^FD" (or "^FV")
// command up to the next format command. Positions are in the label text.
struct Campo
{
    qsizetype comando;    // the prefix of "^FD"
    qsizetype dados;      // the first character of data
    qsizetype fim = -1;   // the prefix that ended the data; -1 while open
    QChar formato;
    QChar controle;
    std::optional<QChar> indicadorHex;   // set by a "^FH" of the field
};

// Reads ZPL as the printer does, as far as filling needs: the prefixes in
// force, where each field's data lies, whether a "^FH" is in force for it,
// and comments. Fed piece by piece, in text order.
class LeitorZPL
{
public:
    enum class Onde { Comando, DadosDeCampo, Comentario };

    // Appends `texto` to `etiqueta` and reads it.
    void ler(QString &etiqueta, QStringView texto)
    {
        const qsizetype de = etiqueta.size();
        etiqueta += texto;
        for (qsizetype i = de; i < etiqueta.size(); ++i)
            lerCaractere(etiqueta.at(i), i);
    }

    Onde onde() const
    {
        return m_modo == Modo::Dados ? Onde::DadosDeCampo
               : m_modo == Modo::Comentario ? Onde::Comentario
                                            : Onde::Comando;
    }
    QChar formato() const { return m_formato; }
    QChar controle() const { return m_controle; }
    // The fields read so far; the last one is open when onde() is DadosDeCampo.
    const QList<Campo> &campos() const { return m_campos; }

private:
    enum class Modo { Texto, Nome, Parametros, NovoPrefixo, Dados, Comentario };

    void lerCaractere(QChar c, qsizetype posicao)
    {
        if (m_modo == Modo::NovoPrefixo) {
            (m_mudaFormato ? m_formato : m_controle) = c;
            m_modo = Modo::Parametros;
            return;
        }
        if (c == m_formato || (c == m_controle && m_modo != Modo::Dados && m_modo != Modo::Comentario)) {
            if (m_modo == Modo::Dados)
                m_campos.last().fim = posicao;
            if (m_modo == Modo::Parametros && m_lendoIndicador)
                m_lendoIndicador = false;   // "^FH" without a parameter: '_' stays
            m_modo = Modo::Nome;
            m_nome.clear();
            m_inicio = posicao;
            m_deControle = c == m_controle && c != m_formato;
            return;
        }
        switch (m_modo) {
        case Modo::Texto:
        case Modo::Dados:
        case Modo::Comentario:
            return;
        case Modo::Parametros:
            if (m_lendoIndicador) {
                m_indicadorHex = c;
                m_lendoIndicador = false;
            }
            return;
        case Modo::NovoPrefixo:   // read above
            return;
        case Modo::Nome:
            m_nome += c.toUpper();
            if (m_nome.size() == 2)
                comando(posicao + 1);
            return;
        }
    }

    // The command whose name was just read; `seguinte` is where its parameters start.
    void comando(qsizetype seguinte)
    {
        m_modo = Modo::Parametros;
        if (m_nome == QLatin1String("CC") || m_nome == QLatin1String("CT")) {
            m_modo = Modo::NovoPrefixo;
            m_mudaFormato = m_nome == QLatin1String("CC");
        } else if (m_deControle) {
            return;
        } else if (m_nome == QLatin1String("FD") || m_nome == QLatin1String("FV")) {
            m_modo = Modo::Dados;
            m_campos.append(Campo{m_inicio, seguinte, -1, m_formato, m_controle, m_indicadorHex});
        } else if (m_nome == QLatin1String("FX")) {
            m_modo = Modo::Comentario;
        } else if (m_nome == QLatin1String("FH")) {
            m_indicadorHex = QLatin1Char('_');
            m_lendoIndicador = true;
        } else if (m_nome == QLatin1String("FS") || m_nome == QLatin1String("XA") || m_nome == QLatin1String("XZ")) {
            m_indicadorHex.reset();
        }
    }

    QChar m_formato = QLatin1Char('^');
    QChar m_controle = QLatin1Char('~');
    Modo m_modo = Modo::Texto;
    QString m_nome;
    qsizetype m_inicio = 0;
    bool m_deControle = false;
    bool m_mudaFormato = false;
    bool m_lendoIndicador = false;
    std::optional<QChar> m_indicadorHex;
    QList<Campo> m_campos;
};

// A value placed in a field's data, put into the label once the field is known whole.
struct Vaga
{
    qsizetype posicao;
    QString valor;
    int campo;
    int marcador;
};

bool temAlgum(QStringView texto, std::initializer_list<QChar> caracteres)
{
    return std::any_of(texto.begin(), texto.end(), [&](QChar c) {
        return std::find(caracteres.begin(), caracteres.end(), c) != caracteres.end();
    });
}

// `valor` with each of `perigosos` written as `indicador` and the hexadecimal
// digits of its UTF-8 bytes.
QString emHex(const QString &valor, QChar indicador, std::initializer_list<QChar> perigosos)
{
    QString escrito;
    escrito.reserve(valor.size() + 8);
    for (const QChar c : valor) {
        if (std::find(perigosos.begin(), perigosos.end(), c) == perigosos.end()) {
            escrito += c;
            continue;
        }
        for (const char byte : QString(c).toUtf8())
            escrito += indicador + QString::asprintf("%02X", unsigned(uchar(byte)));
    }
    return escrito;
}

// Characters a field's hex indicator may be, in order of preference.
const QString CandidatosIndicador = QStringLiteral("_\\|#@!$%&*+=?;:`'\"");

} // namespace

PreenchimentoZPL::PreenchimentoZPL(const QStringList &colunas, const QString &modelo) : m_colunas(colunas)
{
    // A placeholder that no column fills stays as written, within the text around it.
    qsizetype de = 0;
    for (const MarcadorNoModelo &m : marcadoresDoModelo(modelo, marcadoresDasColunas(colunas))) {
        if (m.preenchidoPor < 0)
            continue;
        m_trechos.append({modelo.mid(de, m.posicao - de), -1});
        m_trechos.append({QString(), m.preenchidoPor});
        de = m.posicao + m.tamanho;
    }
    m_trechos.append({modelo.mid(de), -1});
}

QString PreenchimentoZPL::valorDoMarcador(const FonteEtiqueta &fonte, int marcador)
{
    const QString valor = fonte.valor(marcador / 2);
    return marcador % 2 == 0 ? valor : HexParaTexto(valor);
}

QString PreenchimentoZPL::preencher(const FonteEtiqueta &fonte) const
{
    LeitorZPL leitor;
    QString etiqueta;
    QList<Vaga> vagas;
    for (const Trecho &trecho : m_trechos) {
        if (trecho.marcador < 0) {
            leitor.ler(etiqueta, trecho.texto);
            continue;
        }
        QString valor = valorDoMarcador(fonte, trecho.marcador);
        switch (leitor.onde()) {
        case LeitorZPL::Onde::DadosDeCampo:
            vagas.append({etiqueta.size(), valor, int(leitor.campos().size()) - 1, trecho.marcador});
            break;
        case LeitorZPL::Onde::Comentario:
            // Comments print nothing; a prefix would end one.
            for (QChar &c : valor) {
                if (c == leitor.formato() || c == leitor.controle())
                    c = QLatin1Char(' ');
            }
            etiqueta += valor;
            break;
        case LeitorZPL::Onde::Comando:
            leitor.ler(etiqueta, valor);
            break;
        }
    }
    if (vagas.isEmpty())
        return etiqueta;

    // Each value in field data, and a "^FH" before the "^FD" of a field that
    // needs one, in text order.
    QList<std::pair<qsizetype, QString>> insercoes;
    for (qsizetype v = 0; v < vagas.size();) {
        const Campo &campo = leitor.campos().at(vagas.at(v).campo);
        qsizetype ate = v;
        bool precisaHex = false;
        while (ate < vagas.size() && vagas.at(ate).campo == vagas.at(v).campo) {
            precisaHex = precisaHex || temAlgum(vagas.at(ate).valor, {campo.formato, campo.controle});
            ++ate;
        }
        std::optional<QChar> indicador = campo.indicadorHex;
        if (!indicador && precisaHex) {
            const QStringView dados = QStringView(etiqueta).mid(
                campo.dados, (campo.fim < 0 ? etiqueta.size() : campo.fim) - campo.dados);
            for (const QChar c : CandidatosIndicador) {
                if (c != campo.formato && c != campo.controle && !dados.contains(c)) {
                    indicador = c;
                    break;
                }
            }
            if (!indicador) {
                const QString &coluna = m_colunas.at(vagas.at(v).marcador / 2);
                throw core::Failure(QCoreApplication::translate("Etiqueta", "O valor da coluna %1 contém os caracteres de comando %2 ou "
                                                                      "%3, que o campo onde é preenchido não permite escrever. "
                                                                      "Por favor verifique.")
                                  .arg(coluna, campo.formato, campo.controle));
            }
            insercoes.append({campo.comando, campo.formato + QStringLiteral("FH") + *indicador});
        }
        for (; v < ate; ++v) {
            const Vaga &vaga = vagas.at(v);
            insercoes.append({vaga.posicao, indicador ? emHex(vaga.valor, *indicador,
                                                              {campo.formato, campo.controle, *indicador})
                                                      : vaga.valor});
        }
    }
    std::stable_sort(insercoes.begin(), insercoes.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QString preenchida;
    preenchida.reserve(etiqueta.size() + 256);
    qsizetype de = 0;
    for (const auto &[posicao, texto] : insercoes) {
        preenchida += QStringView(etiqueta).mid(de, posicao - de);
        preenchida += texto;
        de = posicao;
    }
    preenchida += QStringView(etiqueta).mid(de);
    return preenchida;
}

} // namespace printing
