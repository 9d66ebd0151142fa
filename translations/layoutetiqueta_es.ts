<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>Dispatch</name>
    <message>
        <source>Falha desconhecida.</source>
        <translation>Error desconocido.</translation>
    </message>
</context>
<context>
    <name>Etiqueta</name>
    <message>
        <source>O Comando SQL do Layout Etiqueta deve ser uma consulta (SELECT ou WITH ... SELECT) e não foi executado. Por favor verifique.</source>
        <translation>El comando SQL del layout de etiqueta debe ser una consulta (SELECT o WITH ... SELECT) y no se ejecutó. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Objeto carregado na impressora (gráfico ou arquivo) mantido como está: refaça-o para a densidade de destino.</source>
        <translation>Objeto cargado en la impresora (gráfico o archivo) mantenido tal cual: rehágalo para la densidad de destino.</translation>
    </message>
    <message>
        <source>Fonte carregada na impressora mantida como está: confira os tamanhos dos textos que a usam.</source>
        <translation>Fuente cargada en la impresora mantenida tal cual: revise el tamaño de los textos que la usan.</translation>
    </message>
    <message>
        <source>Conversão de densidade do próprio comando mantida como está.</source>
        <translation>Conversión de densidad del propio comando mantenida tal cual.</translation>
    </message>
    <message>
        <source>Gráfico em bitmap mantido como está: refaça-o para a densidade de destino.</source>
        <translation>Gráfico de mapa de bits mantenido tal cual: rehágalo para la densidad de destino.</translation>
    </message>
    <message>
        <source>Imagem gravada na impressora usada como está: refaça-a para a densidade de destino.</source>
        <translation>Imagen guardada en la impresora usada tal cual: rehágala para la densidad de destino.</translation>
    </message>
    <message>
        <source>Fonte de arquivo %1 mantida no tamanho original: confira a altura e a largura.</source>
        <translation>Fuente de archivo %1 mantenida en su tamaño original: revise la altura y el ancho.</translation>
    </message>
    <message>
        <source>O valor %1 daria %2 pontos e ficou %3 (pontos inteiros, de 1 a %4): o código de barras fica %5 % mais largo.</source>
        <translation>El valor %1 daría %2 puntos y quedó en %3 (puntos enteros, de 1 a %4): el código de barras queda un %5 % más ancho.</translation>
    </message>
    <message>
        <source>O valor %1 daria %2 pontos e ficou %3 (pontos inteiros, de 1 a %4): o código de barras fica %5 % mais estreito.</source>
        <translation>El valor %1 daría %2 puntos y quedó en %3 (puntos enteros, de 1 a %4): el código de barras queda un %5 % más estrecho.</translation>
    </message>
    <message>
        <source>Resolução de impressora (%1) não prevista.</source>
        <translation>Resolución de impresora (%1) no prevista.</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation>¡Problemas al abrir la conexión con el puerto %1 de la impresora!</translation>
    </message>
    <message>
        <source>Problemas ao abrir a porta %1 da impressora !</source>
        <translation>¡Problemas al abrir el puerto %1 de la impresora!</translation>
    </message>
    <message>
        <source>Problemas ao fechar a conexão com a impressora !</source>
        <translation>¡Problemas al cerrar la conexión con la impresora!</translation>
    </message>
    <message>
        <source>Problemas ao enviar dados para a impressora !</source>
        <translation>¡Problemas al enviar datos a la impresora!</translation>
    </message>
    <message>
        <source>A impressora %1 não informou seu estado a tempo; as etiquetas são enviadas assim mesmo.</source>
        <translation>La impresora %1 no informó su estado a tiempo; las etiquetas se envían de todos modos.</translation>
    </message>
    <message>
        <source>A impressora %1 respondeu ao pedido de estado com algo que não é um estado; as etiquetas são enviadas assim mesmo.</source>
        <translation>La impresora %1 respondió a la solicitud de estado con algo que no es un estado; las etiquetas se envían de todos modos.</translation>
    </message>
    <message>
        <source>A impressora %1 não está pronta (%2). Nenhuma etiqueta foi enviada.</source>
        <translation>La impresora %1 no está lista (%2). No se envió ninguna etiqueta.</translation>
    </message>
    <message>
        <source>Problemas ao enviar dados para a impressora %1 ! A impressora recebeu %2 de %3 etiqueta(s).</source>
        <translation>¡Problemas al enviar datos a la impresora %1! La impresora recibió %2 de %3 etiqueta(s).</translation>
    </message>
    <message>
        <source>Problemas ao fechar a conexão com a impressora %1 !</source>
        <translation>¡Problemas al cerrar la conexión con la impresora %1!</translation>
    </message>
    <message>
        <source>sem papel</source>
        <translation>sin papel</translation>
    </message>
    <message>
        <source>sem fita</source>
        <translation>sin cinta</translation>
    </message>
    <message>
        <source>cabeça aberta</source>
        <translation>cabezal abierto</translation>
    </message>
    <message>
        <source>em pausa</source>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>memória de recepção cheia</source>
        <translation>memoria de recepción llena</translation>
    </message>
    <message>
        <source>porta inválida</source>
        <translation>puerto no válido</translation>
    </message>
    <message>
        <source>não alcançada</source>
        <translation>no alcanzada</translation>
    </message>
    <message>
        <source>fechou a conexão</source>
        <translation>cerró la conexión</translation>
    </message>
    <message>
        <source>sem resposta ao pedido de estado</source>
        <translation>sin respuesta a la solicitud de estado</translation>
    </message>
    <message>
        <source>resposta ilegível ao pedido de estado</source>
        <translation>respuesta ilegible a la solicitud de estado</translation>
    </message>
    <message>
        <source>pronta</source>
        <translation>lista</translation>
    </message>
    <message>
        <source>Código ZPL 203 dpi</source>
        <translation>Código ZPL 203 dpi</translation>
    </message>
    <message>
        <source>Código ZPL 300 dpi</source>
        <translation>Código ZPL 300 dpi</translation>
    </message>
    <message>
        <source>Código ZPL 600 dpi</source>
        <translation>Código ZPL 600 dpi</translation>
    </message>
    <message>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation>Layout de etiqueta (%1) no encontrado. Por favor, verifique.</translation>
    </message>
    <message>
        <source>O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>El campo Comando SQL del layout de etiqueta (%1) está vacío. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Resolução de impressora (%1) não prevista. Por favor verifique.</source>
        <translation>Resolución de impresora (%1) no prevista. Por favor, verifique.</translation>
    </message>
    <message>
        <source>O campo %1 do Layout Etiqueta (%2) está vazio. Por favor verifique.</source>
        <translation>El campo %1 del layout de etiqueta (%2) está vacío. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Resolução de impressora (%1) da estação %2 não prevista. Por favor verifique.</source>
        <translation>Resolución de impresora (%1) de la estación %2 no prevista. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão</source>
        <translation>Parámetro (%1) indicado en el SQL del layout de etiqueta (%2) no previsto en la rutina de impresión</translation>
    </message>
    <message>
        <source>Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3</source>
        <translation>Atención: problemas en el parámetro %1 con valor %2 y tipo de datos %3</translation>
    </message>
    <message>
        <source>O parâmetro [%1] não foi declarado na lista de parâmetros. Por favor verifique.</source>
        <translation>El parámetro [%1] no se declaró en la lista de parámetros. Por favor, verifique.</translation>
    </message>
    <message>
        <source>O valor da coluna %1 contém os caracteres de comando %2 ou %3, que o campo onde é preenchido não permite escrever. Por favor verifique.</source>
        <translation>El valor de la columna %1 contiene los caracteres de comando %2 o %3, que el campo donde se rellena no permite escribir. Por favor, verifique.</translation>
    </message>
    <message>
        <source>O serviço de visualização não respondeu em %1 segundos. Tente de novo ou aumente o tempo de espera (preview/timeoutMs).</source>
        <translation>El servicio de vista previa no respondió en %1 segundos. Inténtelo de nuevo o aumente el tiempo de espera (preview/timeoutMs).</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao serviço de visualização (%1). Verifique o endereço (preview/baseUrl) e a rede.</source>
        <translation>No fue posible conectarse al servicio de vista previa (%1). Verifique la dirección (preview/baseUrl) y la red.</translation>
    </message>
    <message>
        <source>O serviço de visualização falhou e não devolveu a imagem da etiqueta.</source>
        <translation>El servicio de vista previa falló y no devolvió la imagen de la etiqueta.</translation>
    </message>
    <message>
        <source>Erro na geração da etiqueta.Verifique possíveis falhas no código ZPL.</source>
        <translation>Error al generar la etiqueta. Verifique posibles fallos en el código ZPL.</translation>
    </message>
</context>
<context>
    <name>LayoutDocument</name>
    <message>
        <source>ATENÇÃO! O campo SQL está vazio. Deseja processeguir?</source>
        <translation>¡ATENCIÓN! El campo SQL está vacío. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>ATENÇÃO! O campo código ZPL está vazio. Deseja processeguir?</source>
        <translation>¡ATENCIÓN! El campo código ZPL está vacío. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>ATENÇÃO! O campo código ZPL 300dpi está vazio. Deseja processeguir?</source>
        <translation>¡ATENCIÓN! El campo código ZPL 300dpi está vacío. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>ATENÇÃO! O campo código ZPL 600dpi está vazio. Deseja processeguir?</source>
        <translation>¡ATENCIÓN! El campo código ZPL 600dpi está vacío. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Atenção! O comando SQL está em modo de edição, deseja gravar os ajustes?</source>
        <translation>¡Atención! El comando SQL está en modo de edición, ¿desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Atenção! O código ZPL está em modo de edição, deseja gravar os ajustes?</source>
        <translation>¡Atención! El código ZPL está en modo de edición, ¿desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Layout alterado por outro usuário depois que esta tela o leu. Nada foi gravado e o que você digitou continua na tela: copie o que quiser manter, saia sem gravar e abra o layout de novo para ver como ele está agora.</source>
        <translation>Otro usuario modificó el layout después de que esta pantalla lo leyó. No se guardó nada y lo que usted escribió sigue en la pantalla: copie lo que quiera conservar, salga sin guardar y abra el layout de nuevo para ver cómo está ahora.</translation>
    </message>
</context>
<context>
    <name>MessageDlg</name>
    <message>
        <source>Advertência</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OperadoresPesquisa</name>
    <message>
        <source>Iniciado</source>
        <translation>Empieza por</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Termina en</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Contiene</translation>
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
        <translation>Imagen de la etiqueta</translation>
    </message>
    <message>
        <source>Habilitar Código ZPL para Edição</source>
        <translation>Habilitar el código ZPL para edición</translation>
    </message>
    <message>
        <source>Derivar de Outra Resolução</source>
        <translation>Derivar de otra resolución</translation>
    </message>
    <message>
        <source>Adicionar Campos</source>
        <translation>Agregar campos</translation>
    </message>
    <message>
        <source>Parâmetros Etiqueta</source>
        <translation>Parámetros de la etiqueta</translation>
    </message>
    <message>
        <source>Derivar de %1 dpi</source>
        <translation>Derivar de %1 dpi</translation>
    </message>
</context>
<context>
    <name>preview::PainelVisualizacao</name>
    <message>
        <source>Redesenhar Etiqueta</source>
        <translation>Redibujar etiqueta</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Linha do resultado da consulta que preenche a etiqueta</source>
        <translation>Fila del resultado de la consulta que rellena la etiqueta</translation>
    </message>
    <message>
        <source>Imprimir Etiqueta</source>
        <translation>Imprimir etiqueta</translation>
    </message>
    <message>
        <source>Girar Imagem</source>
        <translation>Girar imagen</translation>
    </message>
    <message>
        <source>Zoom(-)</source>
        <translation>Zoom(-)</translation>
    </message>
    <message>
        <source>Zoom(+)</source>
        <translation>Zoom(+)</translation>
    </message>
    <message>
        <source>Ajustar a etiqueta à área da imagem</source>
        <translation>Ajustar la etiqueta al área de la imagen</translation>
    </message>
    <message>
        <source>Ajustar</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Zoom: 100 % é um pixel por ponto da impressora</source>
        <translation>Zoom: 100 % es un píxel por punto de la impresora</translation>
    </message>
    <message>
        <source>Salvar a imagem da etiqueta em PNG</source>
        <translation>Guardar la imagen de la etiqueta en PNG</translation>
    </message>
    <message>
        <source>Salvar imagem...</source>
        <translation>Guardar imagen...</translation>
    </message>
    <message>
        <source>Etiqueta anterior</source>
        <translation>Etiqueta anterior</translation>
    </message>
    <message>
        <source>Próxima etiqueta</source>
        <translation>Etiqueta siguiente</translation>
    </message>
    <message>
        <source>Comandos que a visualização ignorou ou desenhou aproximados; clique para ir ao comando no ZPL</source>
        <translation>Comandos que la vista previa omitió o dibujó de forma aproximada; haga clic para ir al comando en el ZPL</translation>
    </message>
    <message>
        <source>Salvar imagem</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Imagem PNG (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Não foi possível gravar a imagem em &quot;%1&quot;.</source>
        <translation>No fue posible guardar la imagen en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Etiqueta %1 de %2</source>
        <translation>Etiqueta %1 de %2</translation>
    </message>
    <message>
        <source>Rótulo %1 × %2 cm</source>
        <translation>Etiqueta %1 × %2 cm</translation>
    </message>
    <message>
        <source>A imagem não acompanha o modelo: %1</source>
        <translation>La imagen no refleja la plantilla: %1</translation>
    </message>
    <message>
        <source>Imagem desatualizada: o modelo mudou depois que ela foi desenhada. Clique em Redesenhar.</source>
        <translation>Imagen desactualizada: la plantilla cambió después de dibujarla. Haga clic en Redibujar.</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Guardar y añadir un registro nuevo</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Guardar y cerrar la ventana</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea eliminar el registro?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Los datos han cambiado. ¿Desea guardar el registro?</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Consultar</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtrar</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un registro nuevo</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Elimina el registro actual</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Busca un registro</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime un listado para revisar los datos</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Listagem %1</source>
        <translation>Listado de %1</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>****** Mensagem Exibida ******</source>
        <translation>****** Mensaje mostrado ******</translation>
    </message>
    <message>
        <source>****** Mensagem Técnica ******</source>
        <translation>****** Mensaje técnico ******</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <source>CONTENDO</source>
        <translation>CONTIENE</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>EN LA LISTA</translation>
    </message>
    <message>
        <source>DIFERENTE</source>
        <translation>DISTINTO</translation>
    </message>
    <message>
        <source>ENTRE</source>
        <translation>ENTRE</translation>
    </message>
    <message>
        <source>FINALIZADO</source>
        <translation>TERMINA EN</translation>
    </message>
    <message>
        <source>IGUAL</source>
        <translation>IGUAL</translation>
    </message>
    <message>
        <source>INICIADO</source>
        <translation>EMPIEZA POR</translation>
    </message>
    <message>
        <source>MAIOR</source>
        <translation>MAYOR</translation>
    </message>
    <message>
        <source>MAIOR IGUAL</source>
        <translation>MAYOR O IGUAL</translation>
    </message>
    <message>
        <source>MENOR</source>
        <translation>MENOR</translation>
    </message>
    <message>
        <source>MENOR IGUAL</source>
        <translation>MENOR O IGUAL</translation>
    </message>
    <message>
        <source>NULO</source>
        <translation>VACÍO</translation>
    </message>
    <message>
        <source>E</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterios de selección</translation>
    </message>
    <message>
        <source>Acrescenta um critério</source>
        <translation>Añade un criterio</translation>
    </message>
    <message>
        <source>Exclui o critério corrente</source>
        <translation>Elimina el criterio actual</translation>
    </message>
    <message>
        <source>E/OU</source>
        <translation>Y/O</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Valor final</source>
        <translation>Valor final</translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>¡Fecha no válida!
<byte value="xd"/>Formato válido: DD/MM/AAAA</translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>¡Error en los criterios de selección!</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_LayoutEtiqueta</name>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Última Impressão</source>
        <translation>Última impresión</translation>
    </message>
    <message>
        <source>Layout Etiqueta</source>
        <translation>Layout de Etiqueta</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copiar Layout</source>
        <translation>Copiar layout</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Inativo</source>
        <translation>Inactivo</translation>
    </message>
</context>
<context>
    <name>TF_LayoutEtiquetaCopiar</name>
    <message>
        <source>Layout Etiqueta - Copiar</source>
        <translation>Layout de Etiqueta - Copiar</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copiar Layout</source>
        <translation>Copiar layout</translation>
    </message>
    <message>
        <source>&lt; Nenhum &gt;</source>
        <translation>&lt; Ninguno &gt;</translation>
    </message>
    <message>
        <source>Layout Origem</source>
        <translation>Layout de origen</translation>
    </message>
    <message>
        <source>Empresa Destino</source>
        <translation>Empresa de destino</translation>
    </message>
    <message>
        <source>Layout Destino</source>
        <translation>Layout de destino</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón social</translation>
    </message>
    <message>
        <source>ATENÇÃO! Layout Etiqueta Origem não localizado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Layout de etiqueta de origen no encontrado. Por favor, verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Empresa Destino não localizada. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Empresa de destino no encontrada. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Confirma a cópia do layout %1 ?</source>
        <translation>¿Confirma la copia del layout %1?</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o Layout de Origem. Por favor verifique.</source>
        <translation>¡Atención! Debe indicar el layout de origen. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o Layout de Destino. Por favor verifique.</source>
        <translation>¡Atención! Debe indicar el layout de destino. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar a Empresa de Destino. Por favor verifique.</source>
        <translation>¡Atención! Debe indicar la empresa de destino. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Atenção! O Código Layout de Destino informado já está sendo utilizado. Por favor informorme um novo código.</source>
        <translation>¡Atención! El código de layout de destino indicado ya está en uso. Por favor, indique un código nuevo.</translation>
    </message>
    <message>
        <source>Layout Etiqueta %1 gerado com suscesso! Deseja realizar uma nova cópia</source>
        <translation>¡Layout de etiqueta %1 generado con éxito! ¿Desea hacer otra copia?</translation>
    </message>
</context>
<context>
    <name>TF_LayoutEtiquetaDetalhe</name>
    <message>
        <source>Detalhes Layout Etiqueta</source>
        <translation>Detalles del Layout de Etiqueta</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Layout Ativo</source>
        <translation>Layout activo</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Última Impressão</source>
        <translation>Última impresión</translation>
    </message>
    <message>
        <source>SQL Principal</source>
        <translation>SQL principal</translation>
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
        <translation>Paquetes GRF</translation>
    </message>
    <message>
        <source>Comando SQL</source>
        <translation>Comando SQL</translation>
    </message>
    <message>
        <source>Parâmetros</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Parâmetro</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Habilitar SQL para Edição</source>
        <translation>Habilitar el SQL para edición</translation>
    </message>
    <message>
        <source>Atualizar Lista de Parâmetros</source>
        <translation>Actualizar la lista de parámetros</translation>
    </message>
    <message>
        <source>Validar sintaxe SQL</source>
        <translation>Validar la sintaxis SQL</translation>
    </message>
    <message>
        <source>Adicionar Pacote GRF</source>
        <translation>Agregar paquete GRF</translation>
    </message>
    <message>
        <source>Excluir Pacote GRF</source>
        <translation>Eliminar paquete GRF</translation>
    </message>
    <message>
        <source>É necessário informar o SQL!</source>
        <translation>¡Debe indicar el SQL!</translation>
    </message>
    <message>
        <source>SQL validado com sucesso!</source>
        <translation>¡SQL validado con éxito!</translation>
    </message>
    <message>
        <source>Falha na validação do SQL!</source>
        <translation>¡Falló la validación del SQL!</translation>
    </message>
    <message>
        <source>Nenhuma coluna da consulta de dados preenche %1.</source>
        <translation>Ninguna columna de la consulta de datos rellena %1.</translation>
    </message>
    <message>
        <source>%1 não corresponde à coluna %2: os marcadores são comparados com maiúsculas e minúsculas. Escreva %3.</source>
        <translation>%1 no corresponde a la columna %2: los marcadores distinguen mayúsculas y minúsculas. Escriba %3.</translation>
    </message>
    <message>
        <source>O código ZPL de %1 dpi está vazio: não há o que derivar.</source>
        <translation>El código ZPL de %1 dpi está vacío: no hay nada que derivar.</translation>
    </message>
    <message>
        <source>Linha %1, %2: %3</source>
        <translation>Línea %1, %2: %3</translation>
    </message>
    <message>
        <source>O código ZPL foi derivado de %1 dpi; confira estes comandos, que não puderam mudar de escala com fidelidade:

</source>
        <translation>El código ZPL se derivó de %1 dpi; revise estos comandos, que no pudieron cambiar de escala con fidelidad:

</translation>
    </message>
    <message>
        <source>Não existem pacotes para excluir.</source>
        <translation>No hay paquetes para eliminar.</translation>
    </message>
    <message>
        <source>Excluir pacote GRF?</source>
        <translation>¿Eliminar el paquete GRF?</translation>
    </message>
    <message>
        <source>ATENÇÃO! O SQL possui falhas. Por favor verifique</source>
        <translation>¡ATENCIÓN! El SQL tiene errores. Por favor, verifique</translation>
    </message>
    <message>
        <source>O parâmetro [%1] não foi informado na lista de parâmetros. Por favor verifique.</source>
        <translation>No se informó el parámetro [%1] en la lista de parámetros. Por favor, verifique.</translation>
    </message>
</context>
<context>
    <name>TF_LayoutEtiquetaDetalheParametros</name>
    <message>
        <source>Detalhes Layout Etiqueta - Parâmetros Etiqueta</source>
        <translation>Detalles del Layout de Etiqueta - Parámetros de la etiqueta</translation>
    </message>
    <message>
        <source>Tamanho Rótulo</source>
        <translation>Tamaño de la etiqueta</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Puerto de la impresora</translation>
    </message>
</context>
<context>
    <name>TF_LayoutEtiquetaDetalheVariaveisZPL</name>
    <message>
        <source>Variáveis do ZPL</source>
        <translation>Variables del ZPL</translation>
    </message>
    <message>
        <source>Campos</source>
        <translation>Campos</translation>
    </message>
    <message>
        <source>* Clique 2 vezes no campo para adicioná-lo no código ZPL</source>
        <translation>* Haga doble clic en el campo para agregarlo al código ZPL</translation>
    </message>
    <message>
        <source>Nenhum marcador do código ZPL desta página usa esta coluna.</source>
        <translation>Ningún marcador del código ZPL de esta página usa esta columna.</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaBase</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Empieza por</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Termina en</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <source>A pesquisa não tem a coluna %1.</source>
        <translation>La búsqueda no tiene la columna %1.</translation>
    </message>
    <message>
        <source>A pesquisa mostra no máximo %1 colunas.</source>
        <translation>La búsqueda muestra como máximo %1 columnas.</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Indique una de las situaciones, &quot;Activo&quot; o &quot;Inactivo&quot;.</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaPorCampo</name>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Busca un registro</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias contables</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Inconsistencias de la contabilización</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <source>Nenhuma impressora padrão instalada. O relatório não foi impresso.</source>
        <translation>No hay ninguna impresora predeterminada. El informe no se imprimió.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir o relatório na impressora %1.</source>
        <translation>No se pudo imprimir el informe en la impresora %1.</translation>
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
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Título del informe</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>Korva - Gestão Empresarial</source>
        <translation>Korva - Gestión Empresarial</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>U_Rotinas</name>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;Todas&gt;</translation>
    </message>
</context>
<context>
    <name>Visualizacao</name>
    <message>
        <source>Linha %1, coluna %2: %3: %4</source>
        <translation>Línea %1, columna %2: %3: %4</translation>
    </message>
</context>
<context>
    <name>korva-host</name>
    <message>
        <source>modelo vazio</source>
        <translation>plantilla vacía</translation>
    </message>
    <message>
        <source>todos os marcadores são preenchidos e todas as colunas usadas</source>
        <translation>todos los marcadores se rellenan y se usan todas las columnas</translation>
    </message>
    <message>
        <source>%1 marcador(es) que nenhuma coluna preenche, %2 coluna(s) não usada(s)</source>
        <translation>%1 marcador(es) que ninguna columna rellena, %2 columna(s) sin usar</translation>
    </message>
    <message>
        <source>marcador %1 (linha %2, coluna %3): </source>
        <translation>marcador %1 (línea %2, columna %3): </translation>
    </message>
    <message>
        <source>nenhuma coluna da consulta de dados tem este nome</source>
        <translation>ninguna columna de la consulta de datos tiene este nombre</translation>
    </message>
    <message>
        <source>não corresponde à coluna %1: maiúsculas e minúsculas contam na comparação dos marcadores</source>
        <translation>no coincide con la columna %1: los marcadores distinguen mayúsculas de minúsculas</translation>
    </message>
    <message>
        <source>coluna não usada %1</source>
        <translation>columna sin usar %1</translation>
    </message>
</context>
<context>
    <name>report::PreviewWindow</name>
    <message>
        <source>Primeira</source>
        <translation>Primera</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Próxima</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Última</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>Página inteira</source>
        <translation>Página completa</translation>
    </message>
    <message>
        <source>Aumentar</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Diminuir</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Imprimir...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Salvar PDF...</source>
        <translation>Guardar PDF...</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Não foi possível imprimir o relatório na impressora %1.</source>
        <translation>No se pudo imprimir el informe en la impresora %1.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>No se pudo guardar el archivo %1.</translation>
    </message>
    <message>
        <source>Salvar PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Documentos PDF (*.pdf)</source>
        <translation>Documentos PDF (*.pdf)</translation>
    </message>
</context>
</TS>
