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
    <name>LayoutEtiquetaModule</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha y hora del servidor son muy diferentes de las de este equipo.</translation>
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
    <name>ModuleContext</name>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>¡La secuencia %1 no existe!</translation>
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
    <name>Render</name>
    <message>
        <source>(resposta vazia)</source>
        <translation>(respuesta vacía)</translation>
    </message>
    <message>
        <source>Sem resposta de %1 em %2 ms</source>
        <translation>Sin respuesta de %1 en %2 ms</translation>
    </message>
    <message>
        <source>Não foi possível alcançar %1: %2</source>
        <translation>No se pudo llegar a %1: %2</translation>
    </message>
    <message>
        <source>%1 respondeu HTTP %2 %3: %4</source>
        <translation>%1 respondió HTTP %2 %3: %4</translation>
    </message>
    <message>
        <source>Falha ao ler a resposta de %1: %2</source>
        <translation>Error al leer la respuesta de %1: %2</translation>
    </message>
    <message>
        <source>%1 respondeu com algo que não é uma imagem PNG (Content-Type &quot;%2&quot;): %3</source>
        <translation>%1 respondió con algo que no es una imagen PNG (Content-Type &quot;%2&quot;): %3</translation>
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
    <name>ZPL</name>
    <message>
        <source>^%1 não é um comando de código de barras</source>
        <translation>^%1 no es un comando de código de barras</translation>
    </message>
    <message>
        <source>o código de barras seria maior que qualquer etiqueta (mais de %1 pontos)</source>
        <translation>el código de barras sería más grande que cualquier etiqueta (más de %1 puntos)</translation>
    </message>
    <message>
        <source>caractere de função %1 do Code 128 (FNC2, FNC3, FNC4 ou SHIFT) não codificado</source>
        <translation>carácter de función %1 de Code 128 (FNC2, FNC3, FNC4 o SHIFT) no codificado</translation>
    </message>
    <message>
        <source>código de invocação &gt;%1 do Code 128 desconhecido; ignorado</source>
        <translation>código de invocación &gt;%1 de Code 128 desconocido; ignorado</translation>
    </message>
    <message>
        <source>o caractere %1 não existe no Code 128; codificado como ?</source>
        <translation>el carácter %1 no existe en Code 128; codificado como ?</translation>
    </message>
    <message>
        <source>FNC1 no meio dos dados sem um FNC1 no início não codificado</source>
        <translation>FNC1 en medio de los datos sin un FNC1 al principio no codificado</translation>
    </message>
    <message>
        <source>FNC1 antes de &quot;%1&quot; não codificado: dados GS1 devem começar com um identificador de aplicação (AI)</source>
        <translation>FNC1 antes de &quot;%1&quot; no codificado: los datos GS1 deben empezar con un identificador de aplicación (AI)</translation>
    </message>
    <message>
        <source>FNC1 depois do AI de tamanho fixo %1 omitido</source>
        <translation>FNC1 después del AI de longitud fija %1 omitido</translation>
    </message>
    <message>
        <source>caracteres fora do Latin-1 não existem no Code 128; codificados como ?</source>
        <translation>los caracteres fuera de Latin-1 no existen en Code 128; codificados como ?</translation>
    </message>
    <message>
        <source>dados insuficientes para um símbolo UCC/EAN; codificado sem FNC1</source>
        <translation>datos insuficientes para un símbolo UCC/EAN; codificado sin FNC1</translation>
    </message>
    <message>
        <source>o dígito verificador UCC exige dígitos; nenhum acrescentado</source>
        <translation>el dígito de control UCC requiere dígitos; no se agregó ninguno</translation>
    </message>
    <message>
        <source>Code 128 desenhado com %1 palavras de código onde os subconjuntos da impressora dão %2: mesmo conteúdo, outras barras</source>
        <translation>Code 128 dibujado con %1 palabras de código donde los subconjuntos de la impresora dan %2: mismo contenido, otras barras</translation>
    </message>
    <message>
        <source>caracteres que não são dígitos retirados de &quot;%1&quot;</source>
        <translation>caracteres que no son dígitos quitados de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>o Codabar não tem dígito verificador aqui; nenhum acrescentado</source>
        <translation>Codabar no tiene dígito de control aquí; no se agregó ninguno</translation>
    </message>
    <message>
        <source>dígito verificador do Plessey não impresso na linha de interpretação</source>
        <translation>dígito de control de Plessey no impreso en la línea de interpretación</translation>
    </message>
    <message>
        <source>o tipo 2 de código postal é reservado; desenhado como POSTNET</source>
        <translation>el tipo 2 de código postal está reservado; dibujado como POSTNET</translation>
    </message>
    <message>
        <source>a parte composta &quot;%1&quot; não é desenhada</source>
        <translation>la parte compuesta &quot;%1&quot; no se dibuja</translation>
    </message>
    <message>
        <source>GS1 DataBar Truncated desenhado na altura dada como DataBar Omnidirectional</source>
        <translation>GS1 DataBar Truncated dibujado a la altura indicada como DataBar Omnidirectional</translation>
    </message>
    <message>
        <source>a parte MicroPDF417 do TLC39 (&quot;%1&quot;) não é desenhada</source>
        <translation>la parte MicroPDF417 de TLC39 (&quot;%1&quot;) no se dibuja</translation>
    </message>
    <message>
        <source>anexação estruturada do QR não codificada; os dados desenhados como um só símbolo</source>
        <translation>anexo estructurado de QR no codificado; los datos se dibujan como un solo símbolo</translation>
    </message>
    <message>
        <source>dados do campo QR sem o prefixo &quot;nível, modo,&quot;</source>
        <translation>datos del campo QR sin el prefijo &quot;nivel, modo,&quot;</translation>
    </message>
    <message>
        <source>correção de erros &quot;%1&quot; do QR desconhecida; usado o nível %2</source>
        <translation>corrección de errores &quot;%1&quot; de QR desconocida; se usó el nivel %2</translation>
    </message>
    <message>
        <source>entrada numérica do QR: %1 caracteres fora do modo omitidos</source>
        <translation>entrada numérica de QR: %1 caracteres fuera del modo omitidos</translation>
    </message>
    <message>
        <source>entrada alfanumérica do QR: %1 caracteres fora do modo omitidos</source>
        <translation>entrada alfanumérica de QR: %1 caracteres fuera del modo omitidos</translation>
    </message>
    <message>
        <source>sequência de escape %1%2 do Data Matrix não codificada</source>
        <translation>secuencia de escape %1%2 de Data Matrix no codificada</translation>
    </message>
    <message>
        <source>códigos QR só são desenhados sem rotação</source>
        <translation>los códigos QR solo se dibujan sin rotación</translation>
    </message>
    <message>
        <source>QR modelo 1 desenhado como modelo 2</source>
        <translation>QR modelo 1 dibujado como modelo 2</translation>
    </message>
    <message>
        <source>qualidade %1 do Data Matrix (ECC 000-140) desenhada como ECC 200</source>
        <translation>calidad %1 de Data Matrix (ECC 000-140) dibujada como ECC 200</translation>
    </message>
    <message>
        <source>o Data Matrix não tem o tamanho %1 x %2; o tamanho segue os dados</source>
        <translation>Data Matrix no tiene el tamaño %1 x %2; el tamaño sigue a los datos</translation>
    </message>
    <message>
        <source>MicroPDF417 modo %1: %2 colunas; as linhas seguem os dados</source>
        <translation>MicroPDF417 modo %1: %2 columnas; las filas siguen a los datos</translation>
    </message>
    <message>
        <source>CODABLOCK %1 desenhado como CODABLOCK F</source>
        <translation>CODABLOCK %1 dibujado como CODABLOCK F</translation>
    </message>
    <message>
        <source>indicadores ECI do Aztec não codificados</source>
        <translation>indicadores ECI de Aztec no codificados</translation>
    </message>
    <message>
        <source>símbolos de menu e de anexação estruturada do Aztec não codificados</source>
        <translation>símbolos de menú y de anexo estructurado de Aztec no codificados</translation>
    </message>
    <message>
        <source>correção de erros %1 % do Aztec desenhada no nível %2 do zint</source>
        <translation>corrección de errores %1 % de Aztec dibujada en el nivel %2 de zint</translation>
    </message>
    <message>
        <source>tamanho ou correção de erros %1 do Aztec desconhecido; usado o padrão</source>
        <translation>tamaño o corrección de errores %1 de Aztec desconocido; se usó el predeterminado</translation>
    </message>
    <message>
        <source>o modo %1 do MaxiCode exige classe, país e código postal no início</source>
        <translation>el modo %1 de MaxiCode requiere clase, país y código postal al principio</translation>
    </message>
    <message>
        <source>símbolo %1 de %2 do MaxiCode: anexação estruturada não codificada</source>
        <translation>símbolo %1 de %2 de MaxiCode: anexo estructurado no codificado</translation>
    </message>
    <message>
        <source>parâmetro %1 &quot;%2&quot;: %3</source>
        <translation>parámetro %1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>não é um número de %1 a %2; usado o padrão</source>
        <translation>no es un número de %1 a %2; se usó el predeterminado</translation>
    </message>
    <message>
        <source>não é um de %1; usado o padrão</source>
        <translation>no es uno de %1; se usó el predeterminado</translation>
    </message>
    <message>
        <source>dígitos depois do %1º retirados</source>
        <translation>dígitos después del %1.º quitados</translation>
    </message>
    <message>
        <source>%1 não tem forma UPC-E com zeros suprimidos</source>
        <translation>%1 no tiene forma UPC-E con ceros suprimidos</translation>
    </message>
    <message>
        <source>uma extensão UPC/EAN tem 2 ou 5 dígitos, não %1</source>
        <translation>una extensión UPC/EAN tiene 2 o 5 dígitos, no %1</translation>
    </message>
    <message>
        <source>memória insuficiente</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>o gráfico não declara seu tamanho</source>
        <translation>el gráfico no declara su tamaño</translation>
    </message>
    <message>
        <source>o gráfico declara %1 bytes, mais do que a etiqueta comporta (%2)</source>
        <translation>el gráfico declara %1 bytes, más de lo que cabe en la etiqueta (%2)</translation>
    </message>
    <message>
        <source>gráficos binários compactados não são suportados</source>
        <translation>los gráficos binarios comprimidos no son compatibles</translation>
    </message>
    <message>
        <source>o CRC do gráfico não confere com seus dados</source>
        <translation>el CRC del gráfico no coincide con sus datos</translation>
    </message>
    <message>
        <source>os dados base64 do gráfico estão malformados</source>
        <translation>los datos base64 del gráfico están mal formados</translation>
    </message>
    <message>
        <source>os dados compactados do gráfico estão malformados</source>
        <translation>los datos comprimidos del gráfico están mal formados</translation>
    </message>
    <message>
        <source>linha %1, coluna %2: %3: %4</source>
        <translation>línea %1, columna %2: %3: %4</translation>
    </message>
    <message>
        <source>a etiqueta não é fechada por ^XZ; fechada no fim do texto</source>
        <translation>la etiqueta no se cierra con ^XZ; cerrada al final del texto</translation>
    </message>
    <message>
        <source>mais %1 avisos não listados</source>
        <translation>%1 advertencias más no listadas</translation>
    </message>
    <message>
        <source>não suportado; ignorado</source>
        <translation>no compatible; ignorado</translation>
    </message>
    <message>
        <source>fora de uma etiqueta (^XA...^XZ); ignorado</source>
        <translation>fuera de una etiqueta (^XA...^XZ); ignorado</translation>
    </message>
    <message>
        <source>^XA dentro de uma etiqueta; ignorado</source>
        <translation>^XA dentro de una etiqueta; ignorado</translation>
    </message>
    <message>
        <source>o formato armazenado é grande demais; não guardado</source>
        <translation>el formato almacenado es demasiado grande; no se guarda</translation>
    </message>
    <message>
        <source>não há formato armazenado %1; não desenhado</source>
        <translation>no hay formato almacenado %1; no se dibuja</translation>
    </message>
    <message>
        <source>número de série desenhado com seu primeiro valor</source>
        <translation>número de serie dibujado con su primer valor</translation>
    </message>
    <message>
        <source>serialização desenhada com o primeiro valor do campo</source>
        <translation>serialización dibujada con el primer valor del campo</translation>
    </message>
    <message>
        <source>o conjunto de caracteres %1 não é suportado; mantido o anterior</source>
        <translation>el juego de caracteres %1 no es compatible; se mantiene el anterior</translation>
    </message>
    <message>
        <source>os caracteres nacionais do conjunto %1 são desenhados como no conjunto 0</source>
        <translation>los caracteres nacionales del juego %1 se dibujan como en el juego 0</translation>
    </message>
    <message>
        <source>o remapeamento de caracteres não é suportado; ignorado</source>
        <translation>la reasignación de caracteres no es compatible; ignorada</translation>
    </message>
    <message>
        <source>a impressão espelhada não é desenhada</source>
        <translation>la impresión en espejo no se dibuja</translation>
    </message>
    <message>
        <source>nenhuma fonte indicada; ignorado</source>
        <translation>no se indicó ninguna fuente; ignorado</translation>
    </message>
    <message>
        <source>a fonte %1 é desenhada com a fonte escalável 0</source>
        <translation>la fuente %1 se dibuja con la fuente escalable 0</translation>
    </message>
    <message>
        <source>símbolos desenhados com a fonte escalável</source>
        <translation>símbolos dibujados con la fuente escalable</translation>
    </message>
    <message>
        <source>o alinhamento à direita de um campo girado não é suportado; desenhado alinhado à esquerda</source>
        <translation>la alineación a la derecha de un campo girado no es compatible; dibujado alineado a la izquierda</translation>
    </message>
    <message>
        <source>código de barras não desenhado</source>
        <translation>código de barras no dibujado</translation>
    </message>
    <message>
        <source>o alinhamento à direita de um código de barras não é suportado; desenhado alinhado à esquerda</source>
        <translation>la alineación a la derecha de un código de barras no es compatible; dibujado alineado a la izquierda</translation>
    </message>
    <message>
        <source>%1; não desenhado</source>
        <translation>%1; no se dibuja</translation>
    </message>
    <message>
        <source>%1; não armazenado</source>
        <translation>%1; no se almacena</translation>
    </message>
    <message>
        <source>não há espaço para armazenar o gráfico; não armazenado</source>
        <translation>no queda espacio para almacenar el gráfico; no se almacena</translation>
    </message>
    <message>
        <source>não há gráfico armazenado %1; não desenhado</source>
        <translation>no hay gráfico almacenado %1; no se dibuja</translation>
    </message>
    <message>
        <source>o bloco tem mais linhas do que a etiqueta pode mostrar; o resto não é desenhado</source>
        <translation>el bloque tiene más líneas de las que caben en la etiqueta; el resto no se dibuja</translation>
    </message>
    <message>
        <source>nenhum arquivo de fonte para desenhar o texto</source>
        <translation>no hay ningún archivo de fuente para dibujar el texto</translation>
    </message>
    <message>
        <source>a fonte é desenhada com a fonte escalável 0</source>
        <translation>la fuente se dibuja con la fuente escalable 0</translation>
    </message>
    <message>
        <source>densidade de %1 pontos/mm não suportada (8, 12 ou 24)</source>
        <translation>densidad de %1 puntos/mm no compatible (8, 12 o 24)</translation>
    </message>
    <message>
        <source>tamanho de etiqueta %1 x %2 mm recusado: cada lado deve ter mais de 0 e no máximo %3 pol</source>
        <translation>tamaño de etiqueta %1 x %2 mm rechazado: cada lado debe medir más de 0 y como máximo %3 pulg</translation>
    </message>
    <message>
        <source>índice de etiqueta %1 recusado</source>
        <translation>índice de etiqueta %1 rechazado</translation>
    </message>
    <message>
        <source>o texto não contém nenhuma etiqueta (^XA...^XZ)</source>
        <translation>el texto no contiene ninguna etiqueta (^XA...^XZ)</translation>
    </message>
    <message>
        <source>não existe a etiqueta %1: o texto contém %2 etiqueta(s)</source>
        <translation>no existe la etiqueta %1: el texto contiene %2 etiqueta(s)</translation>
    </message>
</context>
<context>
    <name>db</name>
    <message>
        <source>Banco de dados %1 não encontrado</source>
        <translation>Base de datos %1 no encontrada</translation>
    </message>
    <message>
        <source>Não é possível alterar os parâmetros do banco de dados %1 enquanto ele está conectado</source>
        <translation>No se pueden cambiar los parámetros de la base de datos %1 mientras está conectada</translation>
    </message>
    <message>
        <source>Não foi possível conectar o banco de dados %1 com o driver %2</source>
        <translation>No se pudo conectar la base de datos %1 con el controlador %2</translation>
    </message>
    <message>
        <source>Não foi possível iniciar uma transação</source>
        <translation>No se pudo iniciar una transacción</translation>
    </message>
    <message>
        <source>Não foi possível confirmar a transação</source>
        <translation>No se pudo confirmar la transacción</translation>
    </message>
    <message>
        <source>Não foi possível desfazer a transação</source>
        <translation>No se pudo deshacer la transacción</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor de ponto flutuante válido para o campo %2</source>
        <translation>&apos;%1&apos; no es un valor de coma flotante válido para el campo %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida para o campo %2</source>
        <translation>&apos;%1&apos; no es una fecha válida para el campo %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor lógico válido para o campo %2</source>
        <translation>&apos;%1&apos; no es un valor lógico válido para el campo %2</translation>
    </message>
    <message>
        <source>Parâmetro %1: tipo de dado desconhecido %2</source>
        <translation>Parámetro %1: tipo de dato desconocido %2</translation>
    </message>
    <message>
        <source>parâmetro %1</source>
        <translation>parámetro %1</translation>
    </message>
    <message>
        <source>Não foi possível preparar o comando</source>
        <translation>No se pudo preparar la sentencia</translation>
    </message>
    <message>
        <source>Não foi possível executar o comando</source>
        <translation>No se pudo ejecutar la sentencia</translation>
    </message>
    <message>
        <source>Não foi possível ler a próxima linha</source>
        <translation>No se pudo leer la fila siguiente</translation>
    </message>
    <message>
        <source>O conjunto de dados não está em modo de edição ou inclusão</source>
        <translation>El conjunto de datos no está en modo de edición o inserción</translation>
    </message>
    <message>
        <source>Não é possível executar esta operação com o conjunto de dados fechado</source>
        <translation>No se puede realizar esta operación con el conjunto de datos cerrado</translation>
    </message>
    <message>
        <source>Não é possível alterar um conjunto de dados somente leitura</source>
        <translation>No se puede modificar un conjunto de datos de solo lectura</translation>
    </message>
    <message>
        <source>Operação não permitida em um conjunto de dados unidirecional</source>
        <translation>Operación no permitida en un conjunto de datos unidireccional</translation>
    </message>
    <message>
        <source>Sem valor para o parâmetro &apos;%1&apos;</source>
        <translation>Sin valor para el parámetro &apos;%1&apos;</translation>
    </message>
    <message>
        <source>O banco de dados %1 não existe mais</source>
        <translation>La base de datos %1 ya no existe</translation>
    </message>
    <message>
        <source>Índice de parâmetro %1 fora do intervalo</source>
        <translation>Índice de parámetro %1 fuera de rango</translation>
    </message>
    <message>
        <source>Parâmetro &apos;%1&apos; não encontrado</source>
        <translation>Parámetro &apos;%1&apos; no encontrado</translation>
    </message>
    <message>
        <source>O comando não retorna linhas</source>
        <translation>La sentencia no devuelve filas</translation>
    </message>
    <message>
        <source>Não é possível alterar o modo de leitura de um conjunto de dados aberto</source>
        <translation>No se puede cambiar el modo de lectura de un conjunto de datos abierto</translation>
    </message>
    <message>
        <source>Linha %1 fora do intervalo</source>
        <translation>Fila %1 fuera de rango</translation>
    </message>
    <message>
        <source>Índice de campo %1 fora do intervalo</source>
        <translation>Índice de campo %1 fuera de rango</translation>
    </message>
    <message>
        <source>Campo &apos;%1&apos; não encontrado</source>
        <translation>Campo &apos;%1&apos; no encontrado</translation>
    </message>
    <message>
        <source>campo %1</source>
        <translation>campo %1</translation>
    </message>
    <message>
        <source>Não é possível executar esta operação com o conjunto de dados vazio</source>
        <translation>No se puede realizar esta operación con el conjunto de datos vacío</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor %2 válido para %3</source>
        <translation>&apos;%1&apos; no es un valor %2 válido para %3</translation>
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
    <message>
        <source>korva-host [--db ARQUIVO] [--user NOME] [--language 1|2|3] [--company N] [--modeless] [--module ARQUIVO]</source>
        <translation>korva-host [--db ARCHIVO] [--user NOMBRE] [--language 1|2|3] [--company N] [--modeless] [--module ARCHIVO]</translation>
    </message>
    <message>
        <source>korva-host init-db ARQUIVO</source>
        <translation>korva-host init-db ARCHIVO</translation>
    </message>
    <message>
        <source>korva-host sql --db ARQUIVO [--user NOME] [--bind NOME=VALOR]... COMANDO...</source>
        <translation>korva-host sql --db ARCHIVO [--user NOMBRE] [--bind NOMBRE=VALOR]... SENTENCIA...</translation>
    </message>
    <message>
        <source>korva-host print --db ARQUIVO --layout ID [--bind NOME=VALOR]... [--port PORTA] [--resolution 1|2|3] [--query TEXTO] [--user NOME] [--company N] [--station NOME]</source>
        <translation>korva-host print --db ARCHIVO --layout ID [--bind NOMBRE=VALOR]... [--port PUERTO] [--resolution 1|2|3] [--query TEXTO] [--user NOMBRE] [--company N] [--station NOMBRE]</translation>
    </message>
    <message>
        <source>korva-host printers</source>
        <translation>korva-host printers</translation>
    </message>
    <message>
        <source>korva-host fill --db ARQUIVO --layout ID [--bind NOME=VALOR]... [--resolution 1|2|3] [--user NOME] [--company N]</source>
        <translation>korva-host fill --db ARCHIVO --layout ID [--bind NOMBRE=VALOR]... [--resolution 1|2|3] [--user NOMBRE] [--company N]</translation>
    </message>
    <message>
        <source>korva-host check --db ARQUIVO --layout ID [--bind NOME=VALOR]... [--user NOME] [--company N]</source>
        <translation>korva-host check --db ARCHIVO --layout ID [--bind NOMBRE=VALOR]... [--user NOMBRE] [--company N]</translation>
    </message>
    <message>
        <source>korva-host preview --db ARQUIVO --layout ID [--bind NOME=VALOR]... [--resolution 1|2|3] [--size LARGURAxALTURA] --out ARQUIVO.png [--user NOME] [--company N]</source>
        <translation>korva-host preview --db ARCHIVO --layout ID [--bind NOMBRE=VALOR]... [--resolution 1|2|3] [--size ANCHOxALTO] --out ARCHIVO.png [--user NOMBRE] [--company N]</translation>
    </message>
    <message>
        <source>korva-host render ARQUIVO.zpl --out ARQUIVO.png [--dpmm 8|12|24] [--size LxA[in|cm|mm]] [--index N]</source>
        <translation>korva-host render ARCHIVO.zpl --out ARCHIVO.png [--dpmm 8|12|24] [--size ANxAL[in|cm|mm]] [--index N]</translation>
    </message>
    <message>
        <source>uso:</source>
        <translation>uso:</translation>
    </message>
    <message>
        <source>opção desconhecida: %1</source>
        <translation>opción desconocida: %1</translation>
    </message>
    <message>
        <source>--bind recebe NOME=VALOR, não &quot;%1&quot;</source>
        <translation>--bind espera NOMBRE=VALOR, no &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Todo comando aceita --language 1|2|3 (1 português, 2 espanhol, 3 inglês) para o idioma das mensagens; sem ele, vale o idioma da estação de trabalho, e o módulo aberto fala português.</source>
        <translation>Todos los comandos aceptan --language 1|2|3 (1 portugués, 2 español, 3 inglés) para el idioma de los mensajes; sin él, rige el idioma de la estación de trabajo, y el módulo se abre en portugués.</translation>
    </message>
    <message>
        <source>Não foi possível carregar o módulo: %1</source>
        <translation>No se pudo cargar el módulo: %1</translation>
    </message>
    <message>
        <source>O módulo não exporta DBSync, Ex_F_LayoutEtiqueta e LibExit.</source>
        <translation>El módulo no exporta DBSync, Ex_F_LayoutEtiqueta y LibExit.</translation>
    </message>
    <message>
        <source>%1 já existe; escolha um arquivo novo.</source>
        <translation>%1 ya existe; elija un archivo nuevo.</translation>
    </message>
    <message>
        <source>Criado %1</source>
        <translation>Creado %1</translation>
    </message>
    <message>
        <source>Sem valor para o parâmetro :%1 (use --bind %1=VALOR)</source>
        <translation>Sin valor para el parámetro :%1 (use --bind %1=VALOR)</translation>
    </message>
    <message>
        <source>%1 etiqueta(s) enviada(s) para %2</source>
        <translation>%1 etiqueta(s) enviada(s) a %2</translation>
    </message>
    <message>
        <source>Não foi possível gravar %1</source>
        <translation>No se pudo escribir %1</translation>
    </message>
    <message>
        <source>Tamanho de etiqueta recusado: %1 (LARGURAxALTURA em in, cm ou mm)</source>
        <translation>Tamaño de etiqueta rechazado: %1 (ANCHOxALTO en in, cm o mm)</translation>
    </message>
    <message>
        <source>Não foi possível ler %1: %2</source>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>%1: 1 etiqueta</source>
        <translation>%1: 1 etiqueta</translation>
    </message>
    <message>
        <source>%1: %2 etiquetas</source>
        <translation>%1: %2 etiquetas</translation>
    </message>
    <message>
        <source>Não foi possível desenhar %1: %2</source>
        <translation>No se pudo dibujar %1: %2</translation>
    </message>
    <message>
        <source>Nenhuma impressora de rede nas configurações (grupo [printers] de %1).</source>
        <translation>Ninguna impresora de red en la configuración (grupo [printers] de %1).</translation>
    </message>
    <message>
        <source>--language recebe 1 (português), 2 (espanhol) ou 3 (inglês), não &quot;%1&quot;</source>
        <translation>--language admite 1 (portugués), 2 (español) o 3 (inglés), no &quot;%1&quot;</translation>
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
