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
