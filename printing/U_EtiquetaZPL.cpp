#include "U_EtiquetaZPL.h"

#include "ImpressoraRede.h"
#include "ModuleSettings.h"
#include "PreenchimentoZPL.h"
#include "U_Rotinas.h"
#include "ValorParametro.h"
#include "devicechannel.h"
#include "failure.h"
#include "printertextchannel.h"
#include "query.h"
#include "spooler.h"
#include "valueconversion.h"

#include <QCoreApplication>

#include <iterator>
#include <optional>

namespace {

const QString DataBase = QStringLiteral("Data_Base");

// True when nothing but blanks and control characters is left once both ends
// are trimmed of them (characters up to the blank).
bool textoEmBranco(const QString &texto)
{
    for (const QChar c : texto) {
        if (c.unicode() > 0x20)
            return false;
    }
    return true;
}

// A layout code as the messages show it: general number format.
QString codigoLayout(double idLayoutExp)
{
    return db::textOf(idLayoutExp);
}

// Type first, then value, as the query layer binds a parameter.
void vincularParametro(db::Param &parametro, const TParametrosEtiqueta &entrada)
{
    parametro.setDataType(entrada.tipoDados);
    parametro.setValue(entrada.valor);
}

// The resolution codes and the names of their templates, in the order of the
// template columns after SQL in the layout statement (lerLayoutEtiqueta).
struct Modelo
{
    QString resolucao;
    QString nome;
};
const Modelo modelos[] = {{QStringLiteral("1"), QStringLiteral("Código ZPL 203 dpi")},
                          {QStringLiteral("2"), QStringLiteral("Código ZPL 300 dpi")},
                          {QStringLiteral("3"), QStringLiteral("Código ZPL 600 dpi")}};

// Position of a resolution code in modelos; -1 for a code that names no template.
int indiceModelo(const QString &resolucao)
{
    for (int i = 0; i < int(std::size(modelos)); ++i) {
        if (modelos[i].resolucao == resolucao)
            return i;
    }
    return -1;
}

// The workstation's printer resolution for the current company; "1" when the
// workstation has no setting or an empty (null) one. A code that names no
// template raises Failure naming the code and the workstation.
QString resolucaoEstacao()
{
    const QString estacao = NomeEstacao();
    db::Query consulta;
    consulta.setDatabaseName(DataBase);
    consulta.setSql(QStringList{QStringLiteral("select B.RESOLUCAO_IMPRESSORA_ZEBRA"),
                                QStringLiteral("from korva_pcp.parametro_balanca b"),
                                QStringLiteral("where b.codigo_empresa = :codigo_empresa"),
                                QStringLiteral("and b.estacao = :estacao")});
    consulta.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(EmpresaAtual().toLongLong());
    consulta.paramByName(QStringLiteral("estacao")).setAsString(estacao);
    consulta.open();
    const QString codigo =
        consulta.isEmpty() ? QString() : consulta.fieldByName(QStringLiteral("RESOLUCAO_IMPRESSORA_ZEBRA")).asString();
    if (codigo.isEmpty())
        return QStringLiteral("1");
    if (indiceModelo(codigo) < 0)
        throw Failure(QStringLiteral("Resolução de impressora (") + codigo + QStringLiteral(") da estação ") + estacao
                      + QStringLiteral(" não prevista. Por favor verifique."));
    return codigo;
}

// The network printer a port names; none for the other routes. A port
// written as a network printer's that names none is an error, never taken
// for a file path.
std::optional<spool::NetworkAddress> enderecoDeRede(const QString &porta)
{
    const std::optional<spool::NetworkAddress> endereco = spool::networkAddress(porta);
    if (!endereco && porta.startsWith(QLatin1String("tcp://"), Qt::CaseInsensitive))
        throw Failure(QStringLiteral("Problemas ao abrir conexão com a porta ") + porta + QStringLiteral(" da impressora !"));
    return endereco;
}

std::unique_ptr<spool::TextChannel> canalDaPorta(const QString &porta, std::chrono::milliseconds tempoLimiteDispositivo)
{
    if (porta == QLatin1String("TSPRN"))
        return std::make_unique<spool::PrinterTextChannel>(spool::selectedPrinter(),
                                                           QCoreApplication::applicationName());
    return std::make_unique<spool::DeviceChannel>(porta, tempoLimiteDispositivo);
}

} // namespace

int TParametrosEtiquetaList::Add(PParametrosEtiqueta entry)
{
    m_entries.emplace_back(entry);
    return int(m_entries.size()) - 1;
}

PParametrosEtiqueta TParametrosEtiquetaList::Get(int index) const
{
    if (index < 0 || index >= Count())
        throw Failure(QStringLiteral("List index out of bounds (%1)").arg(index));
    return m_entries[size_t(index)].get();
}

PParametrosEtiqueta TParametrosEtiquetaList::GetParam(const QString &nome) const
{
    const QLocale local;
    const QString procurado = local.toUpper(nome);
    for (const auto &entrada : m_entries) {
        if (local.toUpper(entrada->nome) == procurado)
            return entrada.get();
    }
    return nullptr;
}

void montarListaParametros(TParametrosEtiquetaList &lista, const QList<QPair<QString, QString>> &linhas)
{
    for (const auto &[nome, texto] : linhas) {
        const ValorParametro tipado = tiparValorParametro(texto);
        lista.Add(new TParametrosEtiqueta{nome, tipado.valor, quint8(tipado.tipoDados)});
    }
}

TextosLayoutEtiqueta lerTextosLayoutEtiqueta(double idLayoutExp)
{
    db::Query consulta;
    consulta.setDatabaseName(DataBase);
    consulta.setSql(QStringList{QStringLiteral("SELECT L.SQL, L.LAYOUT_ETIQUETA, L.LAYOUT_ETIQUETA_300dpi, L.LAYOUT_ETIQUETA_600dpi"),
                                QStringLiteral("FROM KORVA_VEN.LAYOUT_EXP L"),
                                QStringLiteral("WHERE L.ID_LAYOUT_EXP = :ID_LAYOUT_EXP"),
                                QStringLiteral("AND L.NOVO_LAYOUT = 1")});
    consulta.paramByName(QStringLiteral("ID_LAYOUT_EXP")).setAsFloat(idLayoutExp);
    consulta.open();
    const QString codigo = codigoLayout(idLayoutExp);
    if (consulta.isEmpty())
        throw Failure(QStringLiteral("Layout Etiqueta (") + codigo + QStringLiteral(") não localizado. Por favor verifique."));
    TextosLayoutEtiqueta textos;
    textos.sql = consulta.field(0).asString();
    if (textoEmBranco(textos.sql))
        throw Failure(QStringLiteral("O campo Comando SQL do Layout Etiqueta (") + codigo
                      + QStringLiteral(") está vazio. Por favor verifique."));
    for (int i = 0; i < int(std::size(modelos)); ++i)
        textos.modelos << consulta.field(i + 1).asString();
    return textos;
}

LayoutEtiqueta lerLayoutEtiqueta(double idLayoutExp, const QString &resolucao)
{
    const int modelo = indiceModelo(resolucao);
    if (modelo < 0)
        throw Failure(QStringLiteral("Resolução de impressora (") + resolucao
                      + QStringLiteral(") não prevista. Por favor verifique."));
    TextosLayoutEtiqueta textos = lerTextosLayoutEtiqueta(idLayoutExp);
    LayoutEtiqueta layout{textos.sql, textos.modelos.at(modelo)};
    if (textoEmBranco(layout.modelo))
        throw Failure(QStringLiteral("O campo ") + modelos[modelo].nome + QStringLiteral(" do Layout Etiqueta (")
                      + codigoLayout(idLayoutExp) + QStringLiteral(") está vazio. Por favor verifique."));
    return layout;
}

bool ImprimirEtiquetaZPL(const TParametrosEtiquetaList &parametros, const QString &porta,
                         const QString &sqlSubstituto, const QString &resolucao, double idLayoutExp,
                         int *etiquetasEnviadas)
{
    if (etiquetasEnviadas)
        *etiquetasEnviadas = 0;
    const LayoutEtiqueta layout = lerLayoutEtiqueta(idLayoutExp, resolucao.isEmpty() ? resolucaoEstacao() : resolucao);

    const QString sql = sqlSubstituto.isEmpty() ? layout.sql : sqlSubstituto;
    VerificaConsultaEtiqueta(sql);
    db::Query consulta;
    consulta.setDatabaseName(DataBase);
    consulta.setForwardOnly(true);
    consulta.setSql(sql);
    for (int i = 0; i < consulta.paramCount(); ++i) {
        const QString nome = consulta.param(i).name();
        if (!parametros.GetParam(nome.toUpper()))
            throw Failure(QStringLiteral("Parâmetro (") + nome + QStringLiteral(") informado no SQL do Layout de Etiqueta (")
                          + codigoLayout(idLayoutExp) + QStringLiteral(") não previsto na Rotina de Impressão"));
    }
    for (int i = 0; i < consulta.paramCount(); ++i) {
        db::Param &parametro = consulta.param(i);
        const TParametrosEtiqueta &entrada = *parametros.GetParam(parametro.name().toUpper());
        try {
            vincularParametro(parametro, entrada);
        } catch (const std::exception &) {
            throw Failure(QStringLiteral("Atenção Problemas no parâmetro ") + parametro.name()
                          + QStringLiteral(" com valor ") + db::textOf(entrada.valor)
                          + QStringLiteral(" e tipo de dados ") + QString::number(entrada.tipoDados));
        }
    }

    consulta.open();
    const PreenchimentoZPL preenchimento(consulta, layout.modelo);
    const std::chrono::milliseconds tempoLimiteDispositivo = ModuleSettings::deviceTimeout();
    // A label counts as sent, and its use is recorded, once the port has it.
    const auto enviada = [&] {
        if (etiquetasEnviadas)
            ++*etiquetasEnviadas;
        SetarDataUtilizacao(DataBase, idLayoutExp);
    };
    // A network printer takes the whole run over one connection and tells
    // which labels it has taken as it takes them.
    std::optional<ImpressoraRede> rede;
    if (const auto endereco = enderecoDeRede(porta))
        rede.emplace(porta, *endereco, ModuleSettings::networkTimeout(), enviada);
    for (; !consulta.eof(); consulta.next()) {
        const QString etiqueta = preenchimento.preencher();
        if (textoEmBranco(etiqueta))
            continue;   // nothing to print: neither sent nor recorded as a use
        if (rede) {
            rede->enviar(etiqueta);
        } else {
            EnviarParaPorta(etiqueta, porta, tempoLimiteDispositivo);
            enviada();
        }
    }
    if (rede)
        rede->encerrar();
    return true;
}

namespace {

// Opens `consulta` on `sql` with `parametros` bound, each parameter by its
// name; a `sql` that is not a query raises Failure before the server sees it.
void abrirConsultaEtiqueta(db::Query &consulta, const QString &sql, const TParametrosEtiquetaList &parametros)
{
    VerificaConsultaEtiqueta(sql);
    consulta.setDatabaseName(DataBase);
    consulta.setForwardOnly(true);
    consulta.setSql(sql);
    for (int i = 0; i < consulta.paramCount(); ++i) {
        db::Param &parametro = consulta.param(i);
        const PParametrosEtiqueta entrada = parametros.GetParam(parametro.name());
        if (!entrada)
            throw Failure(QStringLiteral("O parâmetro [") + parametro.name()
                          + QStringLiteral("] não foi declarado na lista de parâmetros. Por favor verifique."));
        vincularParametro(parametro, *entrada);
    }
    consulta.open();
}

} // namespace

QString preencherZPL(const QString &modelo, const QString &sql, const TParametrosEtiquetaList &parametros)
{
    db::Query consulta;
    abrirConsultaEtiqueta(consulta, sql, parametros);
    if (consulta.isEmpty())
        return modelo;
    return PreenchimentoZPL(consulta, modelo).preencher();
}

QStringList colunasConsultaEtiqueta(const QString &sql, const TParametrosEtiquetaList &parametros)
{
    db::Query consulta;
    abrirConsultaEtiqueta(consulta, sql, parametros);
    return consulta.fieldNames();
}

void EnviarParaPorta(const QString &etiqueta, const QString &porta)
{
    EnviarParaPorta(etiqueta, porta, ModuleSettings::deviceTimeout());
}

void EnviarParaPorta(const QString &etiqueta, const QString &porta, std::chrono::milliseconds tempoLimiteDispositivo)
{
    if (textoEmBranco(etiqueta))
        return;
    if (const auto endereco = enderecoDeRede(porta)) {
        ImpressoraRede rede(porta, *endereco, ModuleSettings::networkTimeout());
        rede.enviar(etiqueta);
        rede.encerrar();
        return;
    }
    std::unique_ptr<spool::TextChannel> canal;
    try {
        if (porta.toUpper() == QLatin1String("GENERIC")) {
            if (EnviarParaSpooler(QStringLiteral("Generic"), etiqueta))
                return;
        } else {
            canal = canalDaPorta(porta, tempoLimiteDispositivo);
        }
    } catch (const std::exception &) {
    }
    // No channel: the spooler did not take the job, or the channel could not be set up.
    if (!canal)
        throw Failure(QStringLiteral("Problemas ao abrir conexão com a porta ") + porta + QStringLiteral(" da impressora !"));
    if (!canal->open())
        throw Failure(QStringLiteral("Problemas ao abrir a porta ") + porta + QStringLiteral(" da impressora !"));
    const bool enviado = canal->write(etiqueta + QStringLiteral("\r\n"));
    // Closed even when writing failed; a failed close is the one reported.
    if (!canal->close())
        throw Failure(QStringLiteral("Problemas ao fechar a conexão com a impressora !"));
    if (!enviado)
        throw Failure(QStringLiteral("Problemas ao enviar dados para a impressora !"));
}

bool EnviarParaSpooler(const QString &impressora, const QString &dados)
{
    spool::selectPrinterContaining(impressora);
    const QString selecionada = spool::selectedPrinter();
    return !selecionada.isEmpty()
           && spool::sendRawJob(selecionada, QStringLiteral("Spooler Document Name"), dados.toUtf8());
}
