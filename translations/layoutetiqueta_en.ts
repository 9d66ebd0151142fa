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
    <name>Etiqueta</name>
    <message>
        <source>O Comando SQL do Layout Etiqueta deve ser uma consulta (SELECT ou WITH ... SELECT) e não foi executado. Por favor verifique.</source>
        <translation>The label layout&apos;s SQL command must be a query (SELECT or WITH ... SELECT) and was not run. Please check it.</translation>
    </message>
    <message>
        <source>Objeto carregado na impressora (gráfico ou arquivo) mantido como está: refaça-o para a densidade de destino.</source>
        <translation>Object loaded into the printer (graphic or file) kept as it is: redo it for the target density.</translation>
    </message>
    <message>
        <source>Fonte carregada na impressora mantida como está: confira os tamanhos dos textos que a usam.</source>
        <translation>Font loaded into the printer kept as it is: check the sizes of the texts that use it.</translation>
    </message>
    <message>
        <source>Conversão de densidade do próprio comando mantida como está.</source>
        <translation>The command&apos;s own density conversion kept as it is.</translation>
    </message>
    <message>
        <source>Gráfico em bitmap mantido como está: refaça-o para a densidade de destino.</source>
        <translation>Bitmap graphic kept as it is: redo it for the target density.</translation>
    </message>
    <message>
        <source>Imagem gravada na impressora usada como está: refaça-a para a densidade de destino.</source>
        <translation>Image stored in the printer used as it is: redo it for the target density.</translation>
    </message>
    <message>
        <source>Fonte de arquivo %1 mantida no tamanho original: confira a altura e a largura.</source>
        <translation>Font file %1 kept at its original size: check the height and the width.</translation>
    </message>
    <message>
        <source>O valor %1 daria %2 pontos e ficou %3 (pontos inteiros, de 1 a %4): o código de barras fica %5 % mais largo.</source>
        <translation>The value %1 would give %2 dots and became %3 (whole dots, 1 to %4): the bar code comes out %5 % wider.</translation>
    </message>
    <message>
        <source>O valor %1 daria %2 pontos e ficou %3 (pontos inteiros, de 1 a %4): o código de barras fica %5 % mais estreito.</source>
        <translation>The value %1 would give %2 dots and became %3 (whole dots, 1 to %4): the bar code comes out %5 % narrower.</translation>
    </message>
    <message>
        <source>Resolução de impressora (%1) não prevista.</source>
        <translation>Printer resolution (%1) not supported.</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation>Could not open a connection to printer port %1!</translation>
    </message>
    <message>
        <source>Problemas ao abrir a porta %1 da impressora !</source>
        <translation>Could not open printer port %1!</translation>
    </message>
    <message>
        <source>Problemas ao fechar a conexão com a impressora !</source>
        <translation>Could not close the connection to the printer!</translation>
    </message>
    <message>
        <source>Problemas ao enviar dados para a impressora !</source>
        <translation>Could not send data to the printer!</translation>
    </message>
    <message>
        <source>A impressora %1 não informou seu estado a tempo; as etiquetas são enviadas assim mesmo.</source>
        <translation>Printer %1 did not report its status in time; the labels are sent anyway.</translation>
    </message>
    <message>
        <source>A impressora %1 respondeu ao pedido de estado com algo que não é um estado; as etiquetas são enviadas assim mesmo.</source>
        <translation>Printer %1 answered the status request with something that is not a status; the labels are sent anyway.</translation>
    </message>
    <message>
        <source>A impressora %1 não está pronta (%2). Nenhuma etiqueta foi enviada.</source>
        <translation>Printer %1 is not ready (%2). No label was sent.</translation>
    </message>
    <message>
        <source>Problemas ao enviar dados para a impressora %1 ! A impressora recebeu %2 de %3 etiqueta(s).</source>
        <translation>Could not send data to printer %1! The printer received %2 of %3 label(s).</translation>
    </message>
    <message>
        <source>Problemas ao fechar a conexão com a impressora %1 !</source>
        <translation>Could not close the connection to printer %1!</translation>
    </message>
    <message>
        <source>sem papel</source>
        <translation>out of paper</translation>
    </message>
    <message>
        <source>sem fita</source>
        <translation>out of ribbon</translation>
    </message>
    <message>
        <source>cabeça aberta</source>
        <translation>head open</translation>
    </message>
    <message>
        <source>em pausa</source>
        <translation>paused</translation>
    </message>
    <message>
        <source>memória de recepção cheia</source>
        <translation>receive buffer full</translation>
    </message>
    <message>
        <source>porta inválida</source>
        <translation>invalid port</translation>
    </message>
    <message>
        <source>não alcançada</source>
        <translation>unreachable</translation>
    </message>
    <message>
        <source>fechou a conexão</source>
        <translation>closed the connection</translation>
    </message>
    <message>
        <source>sem resposta ao pedido de estado</source>
        <translation>no answer to the status request</translation>
    </message>
    <message>
        <source>resposta ilegível ao pedido de estado</source>
        <translation>unreadable answer to the status request</translation>
    </message>
    <message>
        <source>pronta</source>
        <translation>ready</translation>
    </message>
    <message>
        <source>Código ZPL 203 dpi</source>
        <translation>ZPL Code 203 dpi</translation>
    </message>
    <message>
        <source>Código ZPL 300 dpi</source>
        <translation>ZPL Code 300 dpi</translation>
    </message>
    <message>
        <source>Código ZPL 600 dpi</source>
        <translation>ZPL Code 600 dpi</translation>
    </message>
    <message>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation>Label layout (%1) not found. Please check.</translation>
    </message>
    <message>
        <source>O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>The SQL Command field of label layout (%1) is empty. Please check.</translation>
    </message>
    <message>
        <source>Resolução de impressora (%1) não prevista. Por favor verifique.</source>
        <translation>Printer resolution (%1) not supported. Please check.</translation>
    </message>
    <message>
        <source>O campo %1 do Layout Etiqueta (%2) está vazio. Por favor verifique.</source>
        <translation>The %1 field of label layout (%2) is empty. Please check.</translation>
    </message>
    <message>
        <source>Resolução de impressora (%1) da estação %2 não prevista. Por favor verifique.</source>
        <translation>Printer resolution (%1) of workstation %2 not supported. Please check.</translation>
    </message>
    <message>
        <source>Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão</source>
        <translation>Parameter (%1) given in the SQL of label layout (%2) is not provided by the print routine</translation>
    </message>
    <message>
        <source>Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3</source>
        <translation>Warning: problems with parameter %1 with value %2 and data type %3</translation>
    </message>
    <message>
        <source>O parâmetro [%1] não foi declarado na lista de parâmetros. Por favor verifique.</source>
        <translation>Parameter [%1] was not declared in the parameter list. Please check.</translation>
    </message>
    <message>
        <source>O valor da coluna %1 contém os caracteres de comando %2 ou %3, que o campo onde é preenchido não permite escrever. Por favor verifique.</source>
        <translation>The value of column %1 contains the command characters %2 or %3, which the field it fills cannot hold. Please check.</translation>
    </message>
    <message>
        <source>O serviço de visualização não respondeu em %1 segundos. Tente de novo ou aumente o tempo de espera (preview/timeoutMs).</source>
        <translation>The preview service did not answer within %1 seconds. Try again or raise the time-out (preview/timeoutMs).</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao serviço de visualização (%1). Verifique o endereço (preview/baseUrl) e a rede.</source>
        <translation>Could not connect to the preview service (%1). Check the address (preview/baseUrl) and the network.</translation>
    </message>
    <message>
        <source>O serviço de visualização falhou e não devolveu a imagem da etiqueta.</source>
        <translation>The preview service failed and returned no image of the label.</translation>
    </message>
    <message>
        <source>Erro na geração da etiqueta.Verifique possíveis falhas no código ZPL.</source>
        <translation>Error generating the label. Check the ZPL code for faults.</translation>
    </message>
</context>
<context>
    <name>LayoutDocument</name>
    <message>
        <source>ATENÇÃO! O campo SQL está vazio. Deseja processeguir?</source>
        <translation>WARNING! The SQL field is empty. Continue?</translation>
    </message>
    <message>
        <source>ATENÇÃO! O campo código ZPL está vazio. Deseja processeguir?</source>
        <translation>WARNING! The ZPL code field is empty. Continue?</translation>
    </message>
    <message>
        <source>ATENÇÃO! O campo código ZPL 300dpi está vazio. Deseja processeguir?</source>
        <translation>WARNING! The ZPL code 300dpi field is empty. Continue?</translation>
    </message>
    <message>
        <source>ATENÇÃO! O campo código ZPL 600dpi está vazio. Deseja processeguir?</source>
        <translation>WARNING! The ZPL code 600dpi field is empty. Continue?</translation>
    </message>
    <message>
        <source>Atenção! O comando SQL está em modo de edição, deseja gravar os ajustes?</source>
        <translation>Warning! The SQL command is being edited; save the changes?</translation>
    </message>
    <message>
        <source>Atenção! O código ZPL está em modo de edição, deseja gravar os ajustes?</source>
        <translation>Warning! The ZPL code is being edited; save the changes?</translation>
    </message>
    <message>
        <source>Layout alterado por outro usuário depois que esta tela o leu. Nada foi gravado e o que você digitou continua na tela: copie o que quiser manter, saia sem gravar e abra o layout de novo para ver como ele está agora.</source>
        <translation>Another user changed the layout after this screen read it. Nothing was saved and what you typed is still on the screen: copy what you want to keep, leave without saving and open the layout again to see how it is now.</translation>
    </message>
</context>
<context>
    <name>LayoutEtiquetaModule</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server&apos;s date and time are very different from this computer&apos;s.</translation>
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
    <name>ModuleContext</name>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>Sequence %1 does not exist!</translation>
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
    <name>Render</name>
    <message>
        <source>(resposta vazia)</source>
        <translation>(empty reply)</translation>
    </message>
    <message>
        <source>Sem resposta de %1 em %2 ms</source>
        <translation>No answer from %1 within %2 ms</translation>
    </message>
    <message>
        <source>Não foi possível alcançar %1: %2</source>
        <translation>Cannot reach %1: %2</translation>
    </message>
    <message>
        <source>%1 respondeu HTTP %2 %3: %4</source>
        <translation>%1 answered HTTP %2 %3: %4</translation>
    </message>
    <message>
        <source>Falha ao ler a resposta de %1: %2</source>
        <translation>Reading the answer of %1 failed: %2</translation>
    </message>
    <message>
        <source>%1 respondeu com algo que não é uma imagem PNG (Content-Type &quot;%2&quot;): %3</source>
        <translation>%1 answered with something that is not a PNG image (Content-Type &quot;%2&quot;): %3</translation>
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
    <name>TF_LayoutEtiqueta</name>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Última Impressão</source>
        <translation>Last Printed</translation>
    </message>
    <message>
        <source>Layout Etiqueta</source>
        <translation>Label Layout</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Copiar Layout</source>
        <translation>Copy Layout</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativo</source>
        <translation>Inactive</translation>
    </message>
</context>
<context>
    <name>TF_LayoutEtiquetaCopiar</name>
    <message>
        <source>Layout Etiqueta - Copiar</source>
        <translation>Label Layout - Copy</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Copiar Layout</source>
        <translation>Copy Layout</translation>
    </message>
    <message>
        <source>&lt; Nenhum &gt;</source>
        <translation>&lt; None &gt;</translation>
    </message>
    <message>
        <source>Layout Origem</source>
        <translation>Source Layout</translation>
    </message>
    <message>
        <source>Empresa Destino</source>
        <translation>Target Company</translation>
    </message>
    <message>
        <source>Layout Destino</source>
        <translation>Target Layout</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>ATENÇÃO! Layout Etiqueta Origem não localizado. Por favor verifique.</source>
        <translation>WARNING! Source label layout not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Empresa Destino não localizada. Por favor verifique.</source>
        <translation>WARNING! Target company not found. Please check.</translation>
    </message>
    <message>
        <source>Confirma a cópia do layout %1 ?</source>
        <translation>Copy layout %1?</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o Layout de Origem. Por favor verifique.</source>
        <translation>Warning! The source layout must be given. Please check.</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o Layout de Destino. Por favor verifique.</source>
        <translation>Warning! The target layout must be given. Please check.</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar a Empresa de Destino. Por favor verifique.</source>
        <translation>Warning! The target company must be given. Please check.</translation>
    </message>
    <message>
        <source>Atenção! O Código Layout de Destino informado já está sendo utilizado. Por favor informorme um novo código.</source>
        <translation>Warning! The target layout code given is already in use. Please enter a new code.</translation>
    </message>
    <message>
        <source>Layout Etiqueta %1 gerado com suscesso! Deseja realizar uma nova cópia</source>
        <translation>Label layout %1 created successfully! Make another copy?</translation>
    </message>
</context>
<context>
    <name>TF_LayoutEtiquetaDetalhe</name>
    <message>
        <source>Detalhes Layout Etiqueta</source>
        <translation>Label Layout Details</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Layout Ativo</source>
        <translation>Active Layout</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Última Impressão</source>
        <translation>Last Printed</translation>
    </message>
    <message>
        <source>SQL Principal</source>
        <translation>Main SQL</translation>
    </message>
    <message>
        <source>ZPL 203dpi</source>
        <translation>ZPL 203dpi</translation>
    </message>
    <message>
        <source>ZPL 300dpi</source>
        <translation>ZPL 300dpi</translation>
    </message>
    <message>
        <source>ZPL 600 dpi</source>
        <translation>ZPL 600 dpi</translation>
    </message>
    <message>
        <source>Pacotes GRF</source>
        <translation>GRF Packages</translation>
    </message>
    <message>
        <source>Comando SQL</source>
        <translation>SQL Command</translation>
    </message>
    <message>
        <source>Parâmetros</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Parâmetro</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Habilitar SQL para Edição</source>
        <translation>Enable SQL for Editing</translation>
    </message>
    <message>
        <source>Atualizar Lista de Parâmetros</source>
        <translation>Refresh Parameter List</translation>
    </message>
    <message>
        <source>Validar sintaxe SQL</source>
        <translation>Validate SQL Syntax</translation>
    </message>
    <message>
        <source>Adicionar Pacote GRF</source>
        <translation>Add GRF Package</translation>
    </message>
    <message>
        <source>Excluir Pacote GRF</source>
        <translation>Remove GRF Package</translation>
    </message>
    <message>
        <source>É necessário informar o SQL!</source>
        <translation>The SQL must be given!</translation>
    </message>
    <message>
        <source>SQL validado com sucesso!</source>
        <translation>SQL validated successfully!</translation>
    </message>
    <message>
        <source>Falha na validação do SQL!</source>
        <translation>SQL validation failed!</translation>
    </message>
    <message>
        <source>Nenhuma coluna da consulta de dados preenche %1.</source>
        <translation>No column of the data query fills %1.</translation>
    </message>
    <message>
        <source>%1 não corresponde à coluna %2: os marcadores são comparados com maiúsculas e minúsculas. Escreva %3.</source>
        <translation>%1 does not match column %2: placeholders are compared case-sensitively. Write %3.</translation>
    </message>
    <message>
        <source>O código ZPL de %1 dpi está vazio: não há o que derivar.</source>
        <translation>The %1 dpi ZPL code is empty: there is nothing to derive.</translation>
    </message>
    <message>
        <source>Linha %1, %2: %3</source>
        <translation>Line %1, %2: %3</translation>
    </message>
    <message>
        <source>O código ZPL foi derivado de %1 dpi; confira estes comandos, que não puderam mudar de escala com fidelidade:

</source>
        <translation>The ZPL code was derived from %1 dpi; check these commands, which could not be scaled faithfully:

</translation>
    </message>
    <message>
        <source>Não existem pacotes para excluir.</source>
        <translation>There are no packages to remove.</translation>
    </message>
    <message>
        <source>Excluir pacote GRF?</source>
        <translation>Remove the GRF package?</translation>
    </message>
    <message>
        <source>ATENÇÃO! O SQL possui falhas. Por favor verifique</source>
        <translation>WARNING! The SQL has errors. Please check</translation>
    </message>
    <message>
        <source>O parâmetro [%1] não foi informado na lista de parâmetros. Por favor verifique.</source>
        <translation>The parameter [%1] was not given a value in the parameter list. Please check.</translation>
    </message>
</context>
<context>
    <name>TF_LayoutEtiquetaDetalheParametros</name>
    <message>
        <source>Detalhes Layout Etiqueta - Parâmetros Etiqueta</source>
        <translation>Label Layout Details - Label Parameters</translation>
    </message>
    <message>
        <source>Tamanho Rótulo</source>
        <translation>Label Size</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Printer Port</translation>
    </message>
</context>
<context>
    <name>TF_LayoutEtiquetaDetalheVariaveisZPL</name>
    <message>
        <source>Variáveis do ZPL</source>
        <translation>ZPL Variables</translation>
    </message>
    <message>
        <source>Campos</source>
        <translation>Fields</translation>
    </message>
    <message>
        <source>* Clique 2 vezes no campo para adicioná-lo no código ZPL</source>
        <translation>* Double-click a field to add it to the ZPL code</translation>
    </message>
    <message>
        <source>Nenhum marcador do código ZPL desta página usa esta coluna.</source>
        <translation>No placeholder in this page&apos;s ZPL code uses this column.</translation>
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
    <name>U_Rotinas</name>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
</context>
<context>
    <name>Visualizacao</name>
    <message>
        <source>Linha %1, coluna %2: %3: %4</source>
        <translation>Line %1, column %2: %3: %4</translation>
    </message>
</context>
<context>
    <name>ZPL</name>
    <message>
        <source>^%1 não é um comando de código de barras</source>
        <translation>^%1 is not a bar code command</translation>
    </message>
    <message>
        <source>o código de barras seria maior que qualquer etiqueta (mais de %1 pontos)</source>
        <translation>the bar code would be larger than any label (more than %1 dots)</translation>
    </message>
    <message>
        <source>caractere de função %1 do Code 128 (FNC2, FNC3, FNC4 ou SHIFT) não codificado</source>
        <translation>Code 128 function character %1 (FNC2, FNC3, FNC4 or SHIFT) not encoded</translation>
    </message>
    <message>
        <source>código de invocação &gt;%1 do Code 128 desconhecido; ignorado</source>
        <translation>unknown Code 128 invocation code &gt;%1 ignored</translation>
    </message>
    <message>
        <source>o caractere %1 não existe no Code 128; codificado como ?</source>
        <translation>character %1 is not in Code 128, encoded as ?</translation>
    </message>
    <message>
        <source>FNC1 no meio dos dados sem um FNC1 no início não codificado</source>
        <translation>FNC1 inside the data without a leading FNC1 not encoded</translation>
    </message>
    <message>
        <source>FNC1 antes de &quot;%1&quot; não codificado: dados GS1 devem começar com um identificador de aplicação (AI)</source>
        <translation>FNC1 before &quot;%1&quot; not encoded: GS1 data must start with an application identifier</translation>
    </message>
    <message>
        <source>FNC1 depois do AI de tamanho fixo %1 omitido</source>
        <translation>FNC1 after the fixed-length AI %1 left out</translation>
    </message>
    <message>
        <source>caracteres fora do Latin-1 não existem no Code 128; codificados como ?</source>
        <translation>characters outside Latin-1 are not in Code 128, encoded as ?</translation>
    </message>
    <message>
        <source>dados insuficientes para um símbolo UCC/EAN; codificado sem FNC1</source>
        <translation>too little data for a UCC/EAN symbol, encoded without FNC1</translation>
    </message>
    <message>
        <source>o dígito verificador UCC exige dígitos; nenhum acrescentado</source>
        <translation>UCC check digit needs digits, none added</translation>
    </message>
    <message>
        <source>Code 128 desenhado com %1 palavras de código onde os subconjuntos da impressora dão %2: mesmo conteúdo, outras barras</source>
        <translation>Code 128 drawn with %1 code words where the printer&apos;s subsets give %2: same content, other bars</translation>
    </message>
    <message>
        <source>caracteres que não são dígitos retirados de &quot;%1&quot;</source>
        <translation>characters other than digits dropped from &quot;%1&quot;</translation>
    </message>
    <message>
        <source>o Codabar não tem dígito verificador aqui; nenhum acrescentado</source>
        <translation>Codabar has no check digit here, none added</translation>
    </message>
    <message>
        <source>dígito verificador do Plessey não impresso na linha de interpretação</source>
        <translation>Plessey check digit not printed in the interpretation line</translation>
    </message>
    <message>
        <source>o tipo 2 de código postal é reservado; desenhado como POSTNET</source>
        <translation>postal bar code type 2 is reserved, drawn as POSTNET</translation>
    </message>
    <message>
        <source>a parte composta &quot;%1&quot; não é desenhada</source>
        <translation>the composite part &quot;%1&quot; is not drawn</translation>
    </message>
    <message>
        <source>GS1 DataBar Truncated desenhado na altura dada como DataBar Omnidirectional</source>
        <translation>GS1 DataBar Truncated drawn at the given height as DataBar Omnidirectional</translation>
    </message>
    <message>
        <source>a parte MicroPDF417 do TLC39 (&quot;%1&quot;) não é desenhada</source>
        <translation>the MicroPDF417 part of TLC39 (&quot;%1&quot;) is not drawn</translation>
    </message>
    <message>
        <source>anexação estruturada do QR não codificada; os dados desenhados como um só símbolo</source>
        <translation>QR structured append not encoded, the data drawn as one symbol</translation>
    </message>
    <message>
        <source>dados do campo QR sem o prefixo &quot;nível, modo,&quot;</source>
        <translation>QR field data without its &quot;level, mode,&quot; prefix</translation>
    </message>
    <message>
        <source>correção de erros &quot;%1&quot; do QR desconhecida; usado o nível %2</source>
        <translation>QR error correction &quot;%1&quot; unknown, level %2 used</translation>
    </message>
    <message>
        <source>entrada numérica do QR: %1 caracteres fora do modo omitidos</source>
        <translation>QR numeric input: %1 characters outside its mode left out</translation>
    </message>
    <message>
        <source>entrada alfanumérica do QR: %1 caracteres fora do modo omitidos</source>
        <translation>QR alphanumeric input: %1 characters outside its mode left out</translation>
    </message>
    <message>
        <source>sequência de escape %1%2 do Data Matrix não codificada</source>
        <translation>Data Matrix escape %1%2 not encoded</translation>
    </message>
    <message>
        <source>códigos QR só são desenhados sem rotação</source>
        <translation>QR codes are only drawn upright</translation>
    </message>
    <message>
        <source>QR modelo 1 desenhado como modelo 2</source>
        <translation>QR model 1 drawn as model 2</translation>
    </message>
    <message>
        <source>qualidade %1 do Data Matrix (ECC 000-140) desenhada como ECC 200</source>
        <translation>Data Matrix quality %1 (ECC 000-140) drawn as ECC 200</translation>
    </message>
    <message>
        <source>o Data Matrix não tem o tamanho %1 x %2; o tamanho segue os dados</source>
        <translation>Data Matrix has no %1 x %2 size, the size follows the data</translation>
    </message>
    <message>
        <source>MicroPDF417 modo %1: %2 colunas; as linhas seguem os dados</source>
        <translation>MicroPDF417 mode %1: %2 columns, the rows follow the data</translation>
    </message>
    <message>
        <source>CODABLOCK %1 desenhado como CODABLOCK F</source>
        <translation>CODABLOCK %1 drawn as CODABLOCK F</translation>
    </message>
    <message>
        <source>indicadores ECI do Aztec não codificados</source>
        <translation>Aztec ECI indicators not encoded</translation>
    </message>
    <message>
        <source>símbolos de menu e de anexação estruturada do Aztec não codificados</source>
        <translation>Aztec menu and structured append symbols not encoded</translation>
    </message>
    <message>
        <source>correção de erros %1 % do Aztec desenhada no nível %2 do zint</source>
        <translation>Aztec error correction %1 % drawn at zint&apos;s level %2</translation>
    </message>
    <message>
        <source>tamanho ou correção de erros %1 do Aztec desconhecido; usado o padrão</source>
        <translation>Aztec size or error correction %1 unknown, default used</translation>
    </message>
    <message>
        <source>o modo %1 do MaxiCode exige classe, país e código postal no início</source>
        <translation>MaxiCode mode %1 needs class, country and postal code first</translation>
    </message>
    <message>
        <source>símbolo %1 de %2 do MaxiCode: anexação estruturada não codificada</source>
        <translation>MaxiCode symbol %1 of %2: structured append not encoded</translation>
    </message>
    <message>
        <source>parâmetro %1 &quot;%2&quot;: %3</source>
        <translation>parameter %1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>não é um número de %1 a %2; usado o padrão</source>
        <translation>not a number from %1 to %2, default used</translation>
    </message>
    <message>
        <source>não é um de %1; usado o padrão</source>
        <translation>not one of %1, default used</translation>
    </message>
    <message>
        <source>dígitos depois do %1º retirados</source>
        <translation>digits after the %1th dropped</translation>
    </message>
    <message>
        <source>%1 não tem forma UPC-E com zeros suprimidos</source>
        <translation>%1 has no zero-suppressed UPC-E form</translation>
    </message>
    <message>
        <source>uma extensão UPC/EAN tem 2 ou 5 dígitos, não %1</source>
        <translation>a UPC/EAN extension has 2 or 5 digits, not %1</translation>
    </message>
    <message>
        <source>memória insuficiente</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>o gráfico não declara seu tamanho</source>
        <translation>the graphic declares no size</translation>
    </message>
    <message>
        <source>o gráfico declara %1 bytes, mais do que a etiqueta comporta (%2)</source>
        <translation>the graphic declares %1 bytes, more than the label can hold (%2)</translation>
    </message>
    <message>
        <source>gráficos binários compactados não são suportados</source>
        <translation>compressed binary graphics are not supported</translation>
    </message>
    <message>
        <source>o CRC do gráfico não confere com seus dados</source>
        <translation>the graphic&apos;s CRC does not match its data</translation>
    </message>
    <message>
        <source>os dados base64 do gráfico estão malformados</source>
        <translation>the graphic&apos;s base64 data is malformed</translation>
    </message>
    <message>
        <source>os dados compactados do gráfico estão malformados</source>
        <translation>the graphic&apos;s compressed data is malformed</translation>
    </message>
    <message>
        <source>linha %1, coluna %2: %3: %4</source>
        <translation>line %1, column %2: %3: %4</translation>
    </message>
    <message>
        <source>a etiqueta não é fechada por ^XZ; fechada no fim do texto</source>
        <translation>the label is not closed by ^XZ; closed at the end of the text</translation>
    </message>
    <message>
        <source>mais %1 avisos não listados</source>
        <translation>%1 more warnings not listed</translation>
    </message>
    <message>
        <source>não suportado; ignorado</source>
        <translation>not supported; ignored</translation>
    </message>
    <message>
        <source>fora de uma etiqueta (^XA...^XZ); ignorado</source>
        <translation>outside a label (^XA...^XZ); ignored</translation>
    </message>
    <message>
        <source>^XA dentro de uma etiqueta; ignorado</source>
        <translation>^XA inside a label; ignored</translation>
    </message>
    <message>
        <source>o formato armazenado é grande demais; não guardado</source>
        <translation>the stored format is too large; not kept</translation>
    </message>
    <message>
        <source>não há formato armazenado %1; não desenhado</source>
        <translation>no stored format %1; not drawn</translation>
    </message>
    <message>
        <source>número de série desenhado com seu primeiro valor</source>
        <translation>serial number drawn with its first value</translation>
    </message>
    <message>
        <source>serialização desenhada com o primeiro valor do campo</source>
        <translation>serialization drawn with the field&apos;s first value</translation>
    </message>
    <message>
        <source>o conjunto de caracteres %1 não é suportado; mantido o anterior</source>
        <translation>character set %1 is not supported; the last one is kept</translation>
    </message>
    <message>
        <source>os caracteres nacionais do conjunto %1 são desenhados como no conjunto 0</source>
        <translation>the national characters of set %1 are drawn as in set 0</translation>
    </message>
    <message>
        <source>o remapeamento de caracteres não é suportado; ignorado</source>
        <translation>character remapping is not supported; ignored</translation>
    </message>
    <message>
        <source>a impressão espelhada não é desenhada</source>
        <translation>mirror printing is not drawn</translation>
    </message>
    <message>
        <source>nenhuma fonte indicada; ignorado</source>
        <translation>no font named; ignored</translation>
    </message>
    <message>
        <source>a fonte %1 é desenhada com a fonte escalável 0</source>
        <translation>the font %1 is drawn with the scalable font 0</translation>
    </message>
    <message>
        <source>símbolos desenhados com a fonte escalável</source>
        <translation>symbols drawn with the scalable font</translation>
    </message>
    <message>
        <source>o alinhamento à direita de um campo girado não é suportado; desenhado alinhado à esquerda</source>
        <translation>right justification of a turned field is not supported; drawn left justified</translation>
    </message>
    <message>
        <source>código de barras não desenhado</source>
        <translation>bar code not drawn</translation>
    </message>
    <message>
        <source>o alinhamento à direita de um código de barras não é suportado; desenhado alinhado à esquerda</source>
        <translation>right justification of a bar code is not supported; drawn left justified</translation>
    </message>
    <message>
        <source>%1; não desenhado</source>
        <translation>%1; not drawn</translation>
    </message>
    <message>
        <source>%1; não armazenado</source>
        <translation>%1; not stored</translation>
    </message>
    <message>
        <source>não há espaço para armazenar o gráfico; não armazenado</source>
        <translation>no room left to store the graphic; not stored</translation>
    </message>
    <message>
        <source>não há gráfico armazenado %1; não desenhado</source>
        <translation>no stored graphic %1; not drawn</translation>
    </message>
    <message>
        <source>o bloco tem mais linhas do que a etiqueta pode mostrar; o resto não é desenhado</source>
        <translation>the block has more lines than the label can show; the rest is not drawn</translation>
    </message>
    <message>
        <source>nenhum arquivo de fonte para desenhar o texto</source>
        <translation>no font file to draw text with</translation>
    </message>
    <message>
        <source>a fonte é desenhada com a fonte escalável 0</source>
        <translation>the font is drawn with the scalable font 0</translation>
    </message>
    <message>
        <source>densidade de %1 pontos/mm não suportada (8, 12 ou 24)</source>
        <translation>unsupported density %1 dots/mm (8, 12 or 24)</translation>
    </message>
    <message>
        <source>tamanho de etiqueta %1 x %2 mm recusado: cada lado deve ter mais de 0 e no máximo %3 pol</source>
        <translation>label size %1 x %2 mm refused: each side must be more than 0 and at most %3 in</translation>
    </message>
    <message>
        <source>índice de etiqueta %1 recusado</source>
        <translation>label index %1 refused</translation>
    </message>
    <message>
        <source>o texto não contém nenhuma etiqueta (^XA...^XZ)</source>
        <translation>the text holds no label (^XA...^XZ)</translation>
    </message>
    <message>
        <source>não existe a etiqueta %1: o texto contém %2 etiqueta(s)</source>
        <translation>there is no label %1: the text holds %2 label(s)</translation>
    </message>
</context>
<context>
    <name>db</name>
    <message>
        <source>Banco de dados %1 não encontrado</source>
        <translation>Database %1 not found</translation>
    </message>
    <message>
        <source>Não é possível alterar os parâmetros do banco de dados %1 enquanto ele está conectado</source>
        <translation>Cannot change the parameters of database %1 while it is connected</translation>
    </message>
    <message>
        <source>Não foi possível conectar o banco de dados %1 com o driver %2</source>
        <translation>Cannot connect database %1 with driver %2</translation>
    </message>
    <message>
        <source>Não foi possível iniciar uma transação</source>
        <translation>Cannot start a transaction</translation>
    </message>
    <message>
        <source>Não foi possível confirmar a transação</source>
        <translation>Cannot commit the transaction</translation>
    </message>
    <message>
        <source>Não foi possível desfazer a transação</source>
        <translation>Cannot roll back the transaction</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor de ponto flutuante válido para o campo %2</source>
        <translation>&apos;%1&apos; is not a valid floating point value for field %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida para o campo %2</source>
        <translation>&apos;%1&apos; is not a valid date for field %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor lógico válido para o campo %2</source>
        <translation>&apos;%1&apos; is not a valid boolean value for field %2</translation>
    </message>
    <message>
        <source>Parâmetro %1: tipo de dado desconhecido %2</source>
        <translation>Parameter %1: unknown data type %2</translation>
    </message>
    <message>
        <source>parâmetro %1</source>
        <translation>parameter %1</translation>
    </message>
    <message>
        <source>Não foi possível preparar o comando</source>
        <translation>Cannot prepare the statement</translation>
    </message>
    <message>
        <source>Não foi possível executar o comando</source>
        <translation>Cannot execute the statement</translation>
    </message>
    <message>
        <source>Não foi possível ler a próxima linha</source>
        <translation>Cannot read the next row</translation>
    </message>
    <message>
        <source>O conjunto de dados não está em modo de edição ou inclusão</source>
        <translation>Dataset not in edit or insert mode</translation>
    </message>
    <message>
        <source>Não é possível executar esta operação com o conjunto de dados fechado</source>
        <translation>Cannot perform this operation on a closed dataset</translation>
    </message>
    <message>
        <source>Não é possível alterar um conjunto de dados somente leitura</source>
        <translation>Cannot modify a read-only dataset</translation>
    </message>
    <message>
        <source>Operação não permitida em um conjunto de dados unidirecional</source>
        <translation>Operation not allowed on a unidirectional dataset</translation>
    </message>
    <message>
        <source>Sem valor para o parâmetro &apos;%1&apos;</source>
        <translation>No value for parameter &apos;%1&apos;</translation>
    </message>
    <message>
        <source>O banco de dados %1 não existe mais</source>
        <translation>Database %1 no longer exists</translation>
    </message>
    <message>
        <source>Índice de parâmetro %1 fora do intervalo</source>
        <translation>Parameter index %1 out of range</translation>
    </message>
    <message>
        <source>Parâmetro &apos;%1&apos; não encontrado</source>
        <translation>Parameter &apos;%1&apos; not found</translation>
    </message>
    <message>
        <source>O comando não retorna linhas</source>
        <translation>The statement returns no rows</translation>
    </message>
    <message>
        <source>Não é possível alterar o modo de leitura de um conjunto de dados aberto</source>
        <translation>Cannot change the fetch mode of an open dataset</translation>
    </message>
    <message>
        <source>Linha %1 fora do intervalo</source>
        <translation>Row %1 out of range</translation>
    </message>
    <message>
        <source>Índice de campo %1 fora do intervalo</source>
        <translation>Field index %1 out of range</translation>
    </message>
    <message>
        <source>Campo &apos;%1&apos; não encontrado</source>
        <translation>Field &apos;%1&apos; not found</translation>
    </message>
    <message>
        <source>campo %1</source>
        <translation>field %1</translation>
    </message>
    <message>
        <source>Não é possível executar esta operação com o conjunto de dados vazio</source>
        <translation>Cannot perform this operation on an empty dataset</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor %2 válido para %3</source>
        <translation>&apos;%1&apos; is not a valid %2 value for %3</translation>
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
    <message>
        <source>korva-host [--db ARQUIVO] [--user NOME] [--language 1|2|3] [--company N] [--modeless] [--module ARQUIVO]</source>
        <translation>korva-host [--db FILE] [--user NAME] [--language 1|2|3] [--company N] [--modeless] [--module FILE]</translation>
    </message>
    <message>
        <source>korva-host init-db ARQUIVO</source>
        <translation>korva-host init-db FILE</translation>
    </message>
    <message>
        <source>korva-host sql --db ARQUIVO [--user NOME] [--bind NOME=VALOR]... COMANDO...</source>
        <translation>korva-host sql --db FILE [--user NAME] [--bind NAME=VALUE]... STATEMENT...</translation>
    </message>
    <message>
        <source>korva-host print --db ARQUIVO --layout ID [--bind NOME=VALOR]... [--port PORTA] [--resolution 1|2|3] [--query TEXTO] [--user NOME] [--company N] [--station NOME]</source>
        <translation>korva-host print --db FILE --layout ID [--bind NAME=VALUE]... [--port PORT] [--resolution 1|2|3] [--query TEXT] [--user NAME] [--company N] [--station NAME]</translation>
    </message>
    <message>
        <source>korva-host printers</source>
        <translation>korva-host printers</translation>
    </message>
    <message>
        <source>korva-host fill --db ARQUIVO --layout ID [--bind NOME=VALOR]... [--resolution 1|2|3] [--user NOME] [--company N]</source>
        <translation>korva-host fill --db FILE --layout ID [--bind NAME=VALUE]... [--resolution 1|2|3] [--user NAME] [--company N]</translation>
    </message>
    <message>
        <source>korva-host check --db ARQUIVO --layout ID [--bind NOME=VALOR]... [--user NOME] [--company N]</source>
        <translation>korva-host check --db FILE --layout ID [--bind NAME=VALUE]... [--user NAME] [--company N]</translation>
    </message>
    <message>
        <source>korva-host preview --db ARQUIVO --layout ID [--bind NOME=VALOR]... [--resolution 1|2|3] [--size LARGURAxALTURA] --out ARQUIVO.png [--user NOME] [--company N]</source>
        <translation>korva-host preview --db FILE --layout ID [--bind NAME=VALUE]... [--resolution 1|2|3] [--size WIDTHxHEIGHT] --out FILE.png [--user NAME] [--company N]</translation>
    </message>
    <message>
        <source>korva-host render ARQUIVO.zpl --out ARQUIVO.png [--dpmm 8|12|24] [--size LxA[in|cm|mm]] [--index N]</source>
        <translation>korva-host render FILE.zpl --out FILE.png [--dpmm 8|12|24] [--size WxH[in|cm|mm]] [--index N]</translation>
    </message>
    <message>
        <source>uso:</source>
        <translation>usage:</translation>
    </message>
    <message>
        <source>opção desconhecida: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>--bind recebe NOME=VALOR, não &quot;%1&quot;</source>
        <translation>--bind takes NAME=VALUE, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Todo comando aceita --language 1|2|3 (1 português, 2 espanhol, 3 inglês) para o idioma das mensagens; sem ele, vale o idioma da estação de trabalho, e o módulo aberto fala português.</source>
        <translation>Every command takes --language 1|2|3 (1 Portuguese, 2 Spanish, 3 English) for the language of its messages; without it, the workstation&apos;s language applies, and the module opens in Portuguese.</translation>
    </message>
    <message>
        <source>Não foi possível carregar o módulo: %1</source>
        <translation>Cannot load the module: %1</translation>
    </message>
    <message>
        <source>O módulo não exporta DBSync, Ex_F_LayoutEtiqueta e LibExit.</source>
        <translation>The module does not export DBSync, Ex_F_LayoutEtiqueta and LibExit.</translation>
    </message>
    <message>
        <source>%1 já existe; escolha um arquivo novo.</source>
        <translation>%1 already exists; choose a new file.</translation>
    </message>
    <message>
        <source>Criado %1</source>
        <translation>Created %1</translation>
    </message>
    <message>
        <source>Sem valor para o parâmetro :%1 (use --bind %1=VALOR)</source>
        <translation>No value for parameter :%1 (use --bind %1=VALUE)</translation>
    </message>
    <message>
        <source>%1 etiqueta(s) enviada(s) para %2</source>
        <translation>%1 label(s) sent to %2</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1</source>
        <translation>Cannot write %1</translation>
    </message>
    <message>
        <source>Tamanho de etiqueta recusado: %1 (LARGURAxALTURA em in, cm ou mm)</source>
        <translation>Label size refused: %1 (WIDTHxHEIGHT in in, cm or mm)</translation>
    </message>
    <message>
        <source>Não foi possível ler %1: %2</source>
        <translation>Cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1: 1 etiqueta</source>
        <translation>%1: 1 label</translation>
    </message>
    <message>
        <source>%1: %2 etiquetas</source>
        <translation>%1: %2 labels</translation>
    </message>
    <message>
        <source>Não foi possível desenhar %1: %2</source>
        <translation>Cannot draw %1: %2</translation>
    </message>
    <message>
        <source>Nenhuma impressora de rede nas configurações (grupo [printers] de %1).</source>
        <translation>No network printer in the settings ([printers] group of %1).</translation>
    </message>
    <message>
        <source>--language recebe 1 (português), 2 (espanhol) ou 3 (inglês), não &quot;%1&quot;</source>
        <translation>--language takes 1 (Portuguese), 2 (Spanish) or 3 (English), not &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>labels::PaginaZPL</name>
    <message>
        <source>ZPL</source>
        <translation>ZPL</translation>
    </message>
    <message>
        <source>Imagem Etiqueta</source>
        <translation>Label Image</translation>
    </message>
    <message>
        <source>Habilitar Código ZPL para Edição</source>
        <translation>Enable ZPL Code for Editing</translation>
    </message>
    <message>
        <source>Derivar de Outra Resolução</source>
        <translation>Derive from Another Resolution</translation>
    </message>
    <message>
        <source>Adicionar Campos</source>
        <translation>Add Fields</translation>
    </message>
    <message>
        <source>Parâmetros Etiqueta</source>
        <translation>Label Parameters</translation>
    </message>
    <message>
        <source>Derivar de %1 dpi</source>
        <translation>Derive from %1 dpi</translation>
    </message>
</context>
<context>
    <name>preview::PainelVisualizacao</name>
    <message>
        <source>Redesenhar Etiqueta</source>
        <translation>Redraw Label</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Linha do resultado da consulta que preenche a etiqueta</source>
        <translation>Row of the query result that fills the label</translation>
    </message>
    <message>
        <source>Imprimir Etiqueta</source>
        <translation>Print Label</translation>
    </message>
    <message>
        <source>Girar Imagem</source>
        <translation>Rotate Image</translation>
    </message>
    <message>
        <source>Zoom(-)</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom(+)</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Ajustar a etiqueta à área da imagem</source>
        <translation>Fit the label to the image area</translation>
    </message>
    <message>
        <source>Ajustar</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Zoom: 100 % é um pixel por ponto da impressora</source>
        <translation>Zoom: 100 % is one pixel per printer dot</translation>
    </message>
    <message>
        <source>Salvar a imagem da etiqueta em PNG</source>
        <translation>Save the label image as PNG</translation>
    </message>
    <message>
        <source>Salvar imagem...</source>
        <translation>Save image...</translation>
    </message>
    <message>
        <source>Etiqueta anterior</source>
        <translation>Previous label</translation>
    </message>
    <message>
        <source>Próxima etiqueta</source>
        <translation>Next label</translation>
    </message>
    <message>
        <source>Comandos que a visualização ignorou ou desenhou aproximados; clique para ir ao comando no ZPL</source>
        <translation>Commands the preview skipped or drew approximately; click to go to the command in the ZPL</translation>
    </message>
    <message>
        <source>Salvar imagem</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Não foi possível gravar a imagem em &quot;%1&quot;.</source>
        <translation>Could not write the image to &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Etiqueta %1 de %2</source>
        <translation>Label %1 of %2</translation>
    </message>
    <message>
        <source>Rótulo %1 × %2 cm</source>
        <translation>Label %1 × %2 cm</translation>
    </message>
    <message>
        <source>A imagem não acompanha o modelo: %1</source>
        <translation>The image does not match the template: %1</translation>
    </message>
    <message>
        <source>Imagem desatualizada: o modelo mudou depois que ela foi desenhada. Clique em Redesenhar.</source>
        <translation>Image out of date: the template changed after it was drawn. Click Redraw.</translation>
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
