<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>Dispatch</name>
    <message>
        <source>Falha desconhecida.</source>
        <translation>Unknown failure.</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Advertência</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>OperadoresPesquisa</name>
    <message>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Save and add a new record</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the window</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Delete this record?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>The data has changed. Save the record?</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>Fi&amp;lter</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Create a new record</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edit the current record</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Delete the current record</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Find a record</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filter the data</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Print a listing to check the data</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Listagem %1</source>
        <translation>Listing of %1</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical details</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>****** Mensagem Exibida ******</source>
        <translation>****** Message shown ******</translation>
    </message>
    <message>
        <source>****** Mensagem Técnica ******</source>
        <translation>****** Technical message ******</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <source>CONTENDO</source>
        <translation>CONTAINS</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>IN LIST</translation>
    </message>
    <message>
        <source>DIFERENTE</source>
        <translation>NOT EQUAL</translation>
    </message>
    <message>
        <source>ENTRE</source>
        <translation>BETWEEN</translation>
    </message>
    <message>
        <source>FINALIZADO</source>
        <translation>ENDS WITH</translation>
    </message>
    <message>
        <source>IGUAL</source>
        <translation>EQUAL</translation>
    </message>
    <message>
        <source>INICIADO</source>
        <translation>STARTS WITH</translation>
    </message>
    <message>
        <source>MAIOR</source>
        <translation>GREATER</translation>
    </message>
    <message>
        <source>MAIOR IGUAL</source>
        <translation>GREATER OR EQUAL</translation>
    </message>
    <message>
        <source>MENOR</source>
        <translation>LESS</translation>
    </message>
    <message>
        <source>MENOR IGUAL</source>
        <translation>LESS OR EQUAL</translation>
    </message>
    <message>
        <source>NULO</source>
        <translation>EMPTY</translation>
    </message>
    <message>
        <source>E</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection criteria</translation>
    </message>
    <message>
        <source>Acrescenta um critério</source>
        <translation>Add a criterion</translation>
    </message>
    <message>
        <source>Exclui o critério corrente</source>
        <translation>Delete the current criterion</translation>
    </message>
    <message>
        <source>E/OU</source>
        <translation>AND/OR</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Valor final</source>
        <translation>End value</translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>Invalid date!
<byte value="xd"/>Valid format: DD/MM/YYYY</translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>The selection criteria are not valid!</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaBase</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>Filter error!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <source>A pesquisa não tem a coluna %1.</source>
        <translation>The search has no column %1.</translation>
    </message>
    <message>
        <source>A pesquisa mostra no máximo %1 colunas.</source>
        <translation>The search shows at most %1 columns.</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Choose one of the states, &quot;Active&quot; or &quot;Inactive&quot;.</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaPorCampo</name>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>E&amp;xact</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Find a record</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting inconsistencies</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting posting inconsistencies</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Printed:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Nenhuma impressora padrão instalada. O relatório não foi impresso.</source>
        <translation>No default printer is installed. The report was not printed.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir o relatório na impressora %1.</source>
        <translation>The report could not be printed on printer %1.</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Report title</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Printed:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Korva - Gestão Empresarial</source>
        <translation>Korva - Business Management</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>korva-host</name>
    <message>
        <source>modelo vazio</source>
        <translation>empty template</translation>
    </message>
    <message>
        <source>todos os marcadores são preenchidos e todas as colunas usadas</source>
        <translation>every placeholder is filled and every column used</translation>
    </message>
    <message>
        <source>%1 marcador(es) que nenhuma coluna preenche, %2 coluna(s) não usada(s)</source>
        <translation>%1 placeholder(s) no column fills, %2 unused column(s)</translation>
    </message>
    <message>
        <source>marcador %1 (linha %2, coluna %3): </source>
        <translation>placeholder %1 (line %2, column %3): </translation>
    </message>
    <message>
        <source>nenhuma coluna da consulta de dados tem este nome</source>
        <translation>no column of the data query has this name</translation>
    </message>
    <message>
        <source>não corresponde à coluna %1: maiúsculas e minúsculas contam na comparação dos marcadores</source>
        <translation>does not match column %1: placeholders are matched letter case included</translation>
    </message>
    <message>
        <source>coluna não usada %1</source>
        <translation>unused column %1</translation>
    </message>
</context>
<context>
    <name>report::PreviewWindow</name>
    <message>
        <source>Primeira</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Próxima</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Última</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Página inteira</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>Aumentar</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Diminuir</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Imprimir...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Salvar PDF...</source>
        <translation>Save PDF...</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Não foi possível imprimir o relatório na impressora %1.</source>
        <translation>The report could not be printed on printer %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>Salvar PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Documentos PDF (*.pdf)</source>
        <translation>PDF documents (*.pdf)</translation>
    </message>
</context>
</TS>
