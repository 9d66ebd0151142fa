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
    <name>PaginaZPL</name>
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
