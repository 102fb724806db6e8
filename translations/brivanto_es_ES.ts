<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de_DE">
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Se ha alcanzado el número máximo de archivos de imagen que se pueden cargar.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>El archivo de imagen cargado tiene una resolución demasiado baja.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>El archivo de imagen cargado no tiene la resolución correspondiente.</translation>
    </message>
    <message>
        <source>Keine aktive Belichtung: es wurde kein HDR-Bild berechnet.</source>
        <translation>Ninguna exposición activa: no se calculó ninguna imagen HDR.</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calculando la imagen HDR</translation>
    </message>
    <message>
        <source>Die Belichtung hat keine Bilddaten in dieser Größe; das HDR-Bild wurde nicht berechnet.</source>
        <translation>La exposición no contiene una imagen de este tamaño; la imagen HDR no se calculó.</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Creando los mapas de pesos</translation>
    </message>
    <message>
        <source>Dieses HDR-Verfahren kann nicht berechnet werden; das HDR-Bild wurde nicht berechnet.</source>
        <translation>Este método HDR no se puede calcular; la imagen HDR no se calculó.</translation>
    </message>
    <message>
        <source>Die Gewichtungsmap konnte nicht berechnet werden (%1); das HDR-Bild wurde nicht berechnet.</source>
        <translation>No se pudo calcular el mapa de pesos (%1); la imagen HDR no se calculó.</translation>
    </message>
    <message>
        <source>Normalisiere Gewichtungsmaps</source>
        <translation>Normalizando los mapas de pesos</translation>
    </message>
    <message>
        <source>Glätte Gewichtungsmaps</source>
        <translation>Suavizando los mapas de pesos</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusionando la serie de exposiciones</translation>
    </message>
    <message>
        <source>Entrausche HDR-Bild</source>
        <translation>Reduciendo el ruido de la imagen HDR</translation>
    </message>
    <message>
        <source>Automatischer Schwarz/Weißpunkt</source>
        <translation>Punto negro y punto blanco automáticos</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Creando el mapa de luminancia</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>Cálculo HDR terminado</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Guardando el archivo de proyecto.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Comprimiendo la imagen de la serie de exposiciones</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Espere, por favor</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Error de archivo:</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>No se pudo escribir un archivo</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Proyecto guardado</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Cargando el archivo de proyecto.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>No se pudo cargar el proyecto</translation>
    </message>
    <message>
        <source>konnte nicht gelesen werden</source>
        <translation>no se pudo leer</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Descomprimiendo la imagen de la serie de exposiciones</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Creando las imágenes de vista previa</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Creando las imágenes sintéticas</translation>
    </message>
    <message>
        <source>Die Masterbelichtung des Projekts war ungültig; sie wurde neu gewählt: %1</source>
        <translation>La exposición maestra del proyecto no era válida; se eligió una nueva: %1</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>se alineó correctamente</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>no hay suficiente memoria libre disponible</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>contiene un puntero nulo</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contiene muy poca información</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>no necesita alineación</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>no logró ninguna mejora</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calculando la alineación por desplazamiento</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calculando la alineación de detalles</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calculando la alineación de microdetalles</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>preparando la imagen</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>No se pudieron cargar todas las imágenes.</translation>
    </message>
    <message>
        <source>Es wurde keine Bilddatei geladen.</source>
        <translation>No se cargó ningún archivo de imagen.</translation>
    </message>
    <message>
        <source>Ausrichtung fehlgeschlagen (%1)</source>
        <translation>la alineación falló (%1)</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Calculando la alineación de las imágenes</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Reexponiendo temporalmente la imagen maestra</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>se reexpone temporalmente</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Eliminando las zonas innecesarias</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restaurando la imagen maestra</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Creando las vistas previas de la serie</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calculando la optimización de las exposiciones</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Midiendo las exposiciones</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Optimización de las exposiciones terminada</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Detectando imágenes fantasma</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Suavizando las zonas fantasma</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Proyecto cargado</translation>
    </message>
    <message>
        <source>erwartet wird eine ganze Zahl von %1 bis %2</source>
        <translation>se esperaba un número entero de %1 a %2</translation>
    </message>
    <message>
        <source>der Schlüssel %1 hat den Wert „%2“; %3</source>
        <translation>la clave %1 tiene el valor «%2»; %3</translation>
    </message>
    <message>
        <source>der Schlüssel %1 fehlt; %2</source>
        <translation>falta la clave %1; %2</translation>
    </message>
    <message>
        <source>erwartet wird eine Zahl von %1 bis %2</source>
        <translation>se esperaba un número de %1 a %2</translation>
    </message>
    <message>
        <source>die Schlüssel ExposureSeries/Width und ExposureSeries/Height geben %1 × %2 Bildpunkte an; erwartet werden höchstens %3 Bildpunkte</source>
        <translation>las claves ExposureSeries/Width y ExposureSeries/Height indican %1 × %2 píxeles; se esperaban como máximo %3 píxeles</translation>
    </message>
    <message>
        <source>der Schlüssel ExposureSeries/Size hat den Wert %1; nur die ersten %2 Belichtungen werden geladen</source>
        <translation>la clave ExposureSeries/Size tiene el valor %1; solo se cargan las primeras %2 exposiciones</translation>
    </message>
    <message>
        <source>die Gruppe %1 liegt hinter ExposureSeries/Size %2 und wird übergangen</source>
        <translation>el grupo %1 está más allá de ExposureSeries/Size %2 y se ignora</translation>
    </message>
    <message>
        <source>die Gruppe %1 fehlt (ExposureSeries/Size ist %2); die Belichtung erhält Standardwerte</source>
        <translation>falta el grupo %1 (ExposureSeries/Size es %2); la exposición recibe los valores predeterminados</translation>
    </message>
    <message>
        <source>alle %1 Belichtungen haben den Schlüssel Synthetic = true; erwartet wird mindestens eine geladene Belichtung</source>
        <translation>las %1 exposiciones tienen todas la clave Synthetic = true; se esperaba al menos una exposición cargada</translation>
    </message>
    <message>
        <source>die Bilddatei %1 fehlt oder ist beschädigt; erwartet werden %2 Bytes, wie ExposureSeries/Width und ExposureSeries/Height sie verlangen</source>
        <translation>el archivo de imagen %1 falta o está dañado; se esperaban %2 bytes, como exigen ExposureSeries/Width y ExposureSeries/Height</translation>
    </message>
    <message>
        <source>kein Arbeitsspeicher für %1 Belichtungen zu %2 × %3 Bildpunkten</source>
        <translation>no hay memoria para %1 exposiciones de %2 × %3 píxeles</translation>
    </message>
    <message>
        <source>die Datei %1 beginnt wie komprimierte Daten, ist aber keine; diese Angabe wird übergangen</source>
        <translation>el archivo %1 empieza como datos comprimidos pero no lo es; esta indicación se ignora</translation>
    </message>
    <message>
        <source>die Datei %1 wird übergangen: sie ergänzt nur ein komprimiertes Bild, %2 ist aber unkomprimiert</source>
        <translation>el archivo %1 se ignora: solo completa una imagen comprimida, pero %2 no está comprimido</translation>
    </message>
    <message>
        <source>nicht lesbar und übergangen: %1</source>
        <translation>ilegibles e ignorados: %1</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Cargando imagen</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Comprobando archivo</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>El archivo no es una imagen</translation>
    </message>
    <message>
        <source>Bild ist verlustbehaftet</source>
        <translation>La imagen usa compresión con pérdida</translation>
    </message>
    <message>
        <source>Die Bilddaten ab Zeile %1 von %2 fehlen oder sind beschädigt; das Bild wird mit den lesbaren Daten geladen.</source>
        <translation>Faltan o están dañados los datos de la imagen a partir de la fila %1 de %2; la imagen se carga con los datos legibles.</translation>
    </message>
    <message>
        <source>Die Bilddaten sind unvollständig oder beschädigt (%1); das Bild wird mit den lesbaren Daten geladen.</source>
        <translation>Los datos de la imagen están incompletos o dañados (%1); la imagen se carga con los datos legibles.</translation>
    </message>
    <message>
        <source>Das Bild enthält keinen gültigen Farbwert (nur NaN) und erscheint schwarz.</source>
        <translation>La imagen no contiene ningún valor de color válido (solo NaN) y aparece negra.</translation>
    </message>
</context>
<context>
    <name>CPostProcessing</name>
    <message>
        <source>Schritt nicht ausgeführt: %1 ist kein Post-Processing-Operator.</source>
        <translation>Paso no ejecutado: %1 no es un operador de posprocesado.</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über Brivanto</source>
        <translation>Acerca de Brivanto</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>About copyright text &amp; links</source>
        <translation>© 2026 los desarrolladores de Brivanto&lt;/H4&gt;&lt;p&gt;Brivanto fusiona series de exposiciones en imágenes HDR y las termina con mapeo de tonos y filtros.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>&lt;p&gt;Brivanto se basa en estas bibliotecas:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt 6, el marco de la aplicación&lt;/li&gt;&lt;li&gt;FreeImage 3.18, archivos de imagen, archivos RAW y metadatos&lt;/li&gt;&lt;li&gt;El cargador ICD de OpenCL&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licencias</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;Qt se usa bajo la GNU Lesser General Public License, versión 3.&lt;/p&gt;&lt;p&gt;This software uses the FreeImage open source image library. See http://freeimage.sourceforge.net for details. FreeImage is used under the FreeImage Public License, version 1.0.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Cerrar esta ventana</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe</source>
        <translation>Serie de exposiciones encontrada en la carpeta. Márquela para incluirla en el procesamiento por lotes; clic derecho para más opciones.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe Browser</source>
        <translation>Serie de exposiciones encontrada en la carpeta. Clic derecho para abrirla como proyecto.</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Abrir como proyecto</translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Desactivar la serie</translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation>Quitar la serie</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Mover la imagen a una serie nueva</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Cortar la imagen</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Pegar la imagen</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Quitar la imagen</translation>
    </message>
    <message>
        <source>HDR Berechnung</source>
        <translation>Cálculo HDR</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>No se pudo cargar la serie de exposiciones.</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Posprocesado</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für das Post Processing.</source>
        <translation>No hay memoria suficiente para el posprocesado.</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>abgeschlossen</source>
        <translation>completadas</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>tiempo restante estimado</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minuto</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>segundo</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Guardando</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>HDRBatchWindow Infotext</source>
        <translation>&lt;h3&gt;Procesamiento por lotes&lt;/h3&gt;&lt;p&gt;Elija una carpeta de origen: Brivanto agrupa sus imágenes en series de exposiciones según la hora de captura. Elija los ajustes, la carpeta de destino y el formato de archivo y comience; cada serie activa se convierte en una imagen final sin más preguntas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext</source>
        <translation>&lt;h3&gt;Explorador de series&lt;/h3&gt;&lt;p&gt;El explorador muestra las series de exposiciones que Brivanto encontró en una carpeta. Desde el menú contextual de una serie puede abrirla como proyecto y trabajarla como una serie cargada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Series de exposiciones</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Procesamiento por lotes</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Carpeta de origen:</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Elegir la carpeta cuyas imágenes se agrupan en series.</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Agrupación:</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Elegir cómo se agrupan las imágenes en series: automáticamente por luminosidad, contenido y hora de captura, o en grupos de tamaño fijo.</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Agrupación automática</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Imágenes individuales</translation>
    </message>
    <message>
        <source>2-Bilder Gruppierung</source>
        <translation>Grupos de 2 imágenes</translation>
    </message>
    <message>
        <source>3-Bilder Gruppierung</source>
        <translation>Grupos de 3 imágenes</translation>
    </message>
    <message>
        <source>4-Bilder Gruppierung</source>
        <translation>Grupos de 4 imágenes</translation>
    </message>
    <message>
        <source>5-Bilder Gruppierung</source>
        <translation>Grupos de 5 imágenes</translation>
    </message>
    <message>
        <source>6-Bilder Gruppierung</source>
        <translation>Grupos de 6 imágenes</translation>
    </message>
    <message>
        <source>7-Bilder Gruppierung</source>
        <translation>Grupos de 7 imágenes</translation>
    </message>
    <message>
        <source>8-Bilder Gruppierung</source>
        <translation>Grupos de 8 imágenes</translation>
    </message>
    <message>
        <source>9-Bilder Gruppierung</source>
        <translation>Grupos de 9 imágenes</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Incluir subcarpetas</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Examinar también las subcarpetas de la carpeta de origen.</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Carpeta de destino:</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Elegir la carpeta en la que se escriben los resultados.</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Elegir el formato de archivo de los resultados.</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16 bits (*.png)</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>OpenEXR (*.exr)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32 bits (*.tif32)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable Float Map 32 bits (*.pfm)</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Reordenar los archivos en el disco</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Mover los archivos de cada serie a una carpeta propia.</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Procesamiento</translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation>Ajuste HDR:</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>El ajuste HDR con el que se fusiona cada serie.</translation>
    </message>
    <message>
        <source>PP Voreinstellung:</source>
        <translation>Posprocesado:</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>El ajuste de posprocesado que se aplica a cada resultado.</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Modo panorama de 360 grados</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Para panoramas de 360°: los filtros continúan entre los bordes izquierdo y derecho para que no aparezca ninguna costura.</translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>Las series de exposiciones encontradas en la carpeta de origen, las más recientes arriba.</translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation>Activar todas las series</translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation>Incluir todas las series en el procesamiento.</translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Desactivar todas las series</translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation>Excluir todas las series del procesamiento.</translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>Quitar las series de una sola imagen</translation>
    </message>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation>Quitar todas las series que contienen una sola imagen.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Restablecer los valores predeterminados del procesamiento por lotes</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Cerrar el procesamiento por lotes</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Iniciar el procesamiento por lotes</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Cerrar el explorador de series</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser</source>
        <translation>Explorador de series</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Elija carpetas de origen y destino válidas...</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Elegir la carpeta de origen</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Elegir la carpeta de destino</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Se activó la ordenación de archivos por lotes.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Buscando archivos en la carpeta de origen.</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>La carpeta de origen no contiene archivos de imagen.</translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation>Buscando series de exposiciones en la carpeta...</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Creando las vistas previas de las imágenes encontradas...</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation>Ajuste las series de exposiciones o inicie el procesamiento</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>iniciando...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Iniciando el procesamiento por lotes</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Cancelando</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDRExposureDockWidget</source>
        <translation>&lt;h3&gt;Serie de exposiciones&lt;/h3&gt;&lt;p&gt;Cada toma de la serie tiene aquí su propio recuadro con miniatura y mapa de pesos. La toma principal está marcada como &lt;b&gt;Master&lt;/b&gt;.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;La casilla incluye la toma en la imagen HDR o la deja fuera.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Peso global&lt;/b&gt; fija cuánto aporta la toma en conjunto.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Valor de exposición&lt;/b&gt; oscurece o aclara una toma.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Añadir imagen sintética&lt;/b&gt; crea una exposición adicional calculada.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Los ajustes de pesos de arriba fijan todos los pesos a la vez.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Según la luminancia</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Según la congruencia</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Según luminancia y congruencia</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Ajustes de pesos</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Ajusta a la vez los pesos globales de todas las exposiciones</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Incluir esta exposición en la fusión HDR o excluirla</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Serie de exposiciones</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Serie de exposiciones con %n imagen</numerusform>
            <numerusform>Serie de exposiciones con %n imágenes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>Master</source>
        <translation>Maestra</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Sintética</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Peso global</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>débil</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Valor de exposición</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>oscuro</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>claro</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Mostrar la exposición en la vista previa (otro clic: el resultado HDR)</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Mostrar el mapa de pesos de la exposición (otro clic: el resultado HDR)</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsfarbe</source>
        <translation>Color en que se muestra y pinta el mapa de pesos</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Calcular la exposición a partir de la imagen maestra en lugar de su archivo</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Cuánto contribuye la exposición a la imagen HDR en conjunto</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Reexpone la exposición más oscura o más clara</translation>
    </message>
    <message>
        <source>synthetisches Bild hinzufügen</source>
        <translation>añadir imagen sintética</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminancia</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Mostrar la curva de luminancia</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Mostrar el canal rojo</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Mostrar el canal verde</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Mostrar el canal azul</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>acumulativo</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Mostrar el histograma acumulativo: cada columna suma todos los valores más oscuros</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Modo de vista previa activado/desactivado</translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation>Cálculo en tiempo real activado/desactivado</translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation>Recalcular</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Mostrar los píxeles recortados</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>menor</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>mayor</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Mostrar u ocultar las herramientas de geometría y alineación</translation>
    </message>
    <message>
        <source>horizontal spiegeln</source>
        <translation>Reflejar horizontalmente</translation>
    </message>
    <message>
        <source>vertikal spiegeln</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen</source>
        <translation>Girar 90 grados a la izquierda</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen</source>
        <translation>Girar 90 grados a la derecha</translation>
    </message>
    <message>
        <source>Align Verschiebung</source>
        <translation>Alinear: desplazamiento</translation>
    </message>
    <message>
        <source>Align Detail</source>
        <translation>Alinear: detalles</translation>
    </message>
    <message>
        <source>m_pWeightZeroButton</source>
        <translation>Mostrar la imagen sin los colores de peso</translation>
    </message>
    <message>
        <source>Weight blending</source>
        <translation>Mezcla de pesos</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>cero</translation>
    </message>
    <message>
        <source>full</source>
        <translation>completo</translation>
    </message>
    <message>
        <source>m_pWeightSlider</source>
        <translation>Intensidad con la que los mapas de pesos se superponen a la imagen en sus colores</translation>
    </message>
    <message>
        <source>m_pWeightFullButton</source>
        <translation>Mostrar los colores de peso con toda su intensidad</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Brivanto Start</source>
        <translation>&lt;h2&gt;Bienvenido a Brivanto&lt;/h2&gt;&lt;p&gt;Brivanto fusiona una serie de exposiciones en una imagen HDR y la termina con mapeo tonal y filtros.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Cargar serie de exposiciones&lt;/b&gt;: hasta 18 tomas de la misma escena con exposiciones distintas.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Cargar imagen individual&lt;/b&gt;: una foto a la que Brivanto añade exposiciones sintéticas.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Abrir proyecto&lt;/b&gt;: continuar un trabajo guardado.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;También puede arrastrar imágenes, carpetas y archivos de proyecto a la ventana.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Hoja de estilo 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Hoja de estilo 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Hoja de estilo 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Hoja de estilo 4</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Estilos...</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Abrir proyecto...</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Guardar proyecto como...</translation>
    </message>
    <message>
        <source>Einzelbild laden...</source>
        <translation>Cargar imagen individual...</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden...</source>
        <translation>Cargar serie de exposiciones...</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser...</source>
        <translation>Explorador de series...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Guardar imagen resultante...</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Abrir imagen resultante externamente</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Fijar punto de deshacer</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Recuperar punto de deshacer</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Belichtungsreihe bearbeiten</source>
        <translation>Editar serie de exposiciones</translation>
    </message>
    <message>
        <source>Gewichtungsmaps bearbeiten</source>
        <translation>Editar mapas de pesos</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tonemapping/posprocesado</translation>
    </message>
    <message>
        <source>RAW-Entwicklung...</source>
        <translation>Revelado RAW...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Restablecer ventanas</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Ajustes...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Procesamiento por lotes...</translation>
    </message>
    <message>
        <source>Brivanto Homepage</source>
        <translation>Sitio web de Brivanto</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Über Brivanto...</source>
        <translation>Acerca de Brivanto...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Ventana de información</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histograma</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Proyectos...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Funciones de imagen</translation>
    </message>
    <message>
        <source>Zeichenutensilien</source>
        <translation>Herramientas de pintura</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Brivanto Projektdatei</source>
        <translation>Archivo de proyecto Brivanto</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>https://brivanto.example/</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Color del marco: ambiente</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Color del marco: carta gris</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Información Exif</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>Histograma HDR</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Serie de exposiciones</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>Operadores HDR</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden</source>
        <translation>Cargar serie de exposiciones</translation>
    </message>
    <message>
        <source>Einzelbild laden</source>
        <translation>Cargar imagen individual</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MiImagen</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Guardar imagen resultante</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>¡Modo de vista previa! ¿Recalcular a tamaño completo antes de enviar?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>¡Modo de vista previa! ¿Recalcular a tamaño completo?</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Preparando el guardado.</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exportando la serie de exposiciones</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exportando la serie de exposiciones.</translation>
    </message>
    <message>
        <source>App konnte nicht gestartet werden.</source>
        <translation>No se pudo iniciar la aplicación.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>No hay suficiente memoria disponible para guardar.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Error de archivo:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>no se pudo crear</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Guardado correctamente</translation>
    </message>
    <message>
        <source>hat keine bekannte Dateiendung (.tif, .jpg, .tiff, .png, .hdr, .exr, .tif32, .pfm) und wurde nicht gespeichert.</source>
        <translation>no tiene una extensión conocida (.tif, .jpg, .tiff, .png, .hdr, .exr, .tif32, .pfm) y no se guardó.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>se guarda como .tif de 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>se guarda como .jpg de 8 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>se guarda como .tiff de 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>se guarda como .png de 16 bits.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>se guarda como HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>se guarda como OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>se guarda como .tif32 de 32 bits.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>se guarda como .pfm de 32 bits.</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Modo experto</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Ajustes preestablecidos</translation>
    </message>
    <message>
        <source>paintColorRedAct</source>
        <translation>Pintar el color de peso rojo</translation>
    </message>
    <message>
        <source>paintColorGreenAct</source>
        <translation>Pintar el color de peso verde</translation>
    </message>
    <message>
        <source>paintColorBlueAct</source>
        <translation>Pintar el color de peso azul</translation>
    </message>
    <message>
        <source>paintBrushAct</source>
        <translation>Pincel: aumentar el peso</translation>
    </message>
    <message>
        <source>paintSoftenAct</source>
        <translation>Suavizar: alisar los pesos</translation>
    </message>
    <message>
        <source>paintFlatAct</source>
        <translation>Aplanar: quitar los pesos pintados</translation>
    </message>
    <message>
        <source>paintStampAct</source>
        <translation>Sello: aplicar a todas las exposiciones</translation>
    </message>
    <message>
        <source>paintEraseAct</source>
        <translation>Borrador: reducir el peso</translation>
    </message>
    <message>
        <source>paintSizeSmallAct</source>
        <translation>Tamaño de pincel pequeño</translation>
    </message>
    <message>
        <source>paintSizeSmallMediumAct</source>
        <translation>Tamaño de pincel pequeño a mediano</translation>
    </message>
    <message>
        <source>paintSizeMediumAct</source>
        <translation>Tamaño de pincel mediano</translation>
    </message>
    <message>
        <source>paintSizeMediumLargeAct</source>
        <translation>Tamaño de pincel mediano a grande</translation>
    </message>
    <message>
        <source>paintSizeLargeAct</source>
        <translation>Tamaño de pincel grande</translation>
    </message>
    <message>
        <source>paintFullDeGhostAct</source>
        <translation>Eliminación automática de fantasmas para todos los pesos</translation>
    </message>
    <message>
        <source>paintFullEraseAct</source>
        <translation>Borrar todos los pesos pintados</translation>
    </message>
    <message>
        <source>Weightmaps löschen</source>
        <translation>Borrar los mapas de pesos</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht werden?</source>
        <translation>¿Seguro que desea borrar los pesos actuales?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur</source>
        <translation>eliminación automática de fantasmas</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MiProyecto</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Proyecto no guardado. ¿Guardar?</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Cargar proyecto</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Archivos del proyecto incompletos.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Los archivos del proyecto no son compatibles.</translation>
    </message>
    <message>
        <source>Projekt konnte nicht geladen werden.</source>
        <translation>No se pudo cargar el proyecto.</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische Geisterbildkorrektur ersetzt werden?</source>
        <translation>¿Borrar los pesos actuales y sustituirlos por una corrección automática de imágenes fantasma?</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calculando el posprocesado</translation>
    </message>
    <message>
        <source>Kein Post-Processing gewählt: es wurde nichts gespeichert.</source>
        <translation>No se eligió ningún posprocesado: no se guardó nada.</translation>
    </message>
    <message>
        <source>Das Projekt wurde nur teilweise geladen. Beim Speichern wird nach einem neuen Namen gefragt; die Projektdateien bleiben unverändert.</source>
        <translation>El proyecto solo se ha cargado en parte. Al guardar se pedirá un nombre nuevo; los archivos del proyecto no se modifican.</translation>
    </message>
    <message>
        <source>Die Hilfe konnte nicht geöffnet werden.</source>
        <translation>No se pudo abrir la ayuda.</translation>
    </message>
    <message>
        <source>Die Homepage konnte nicht geöffnet werden.</source>
        <translation>No se pudo abrir la página web.</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDROperatorDockWidget</source>
        <translation>&lt;h3&gt;Algoritmos HDR&lt;/h3&gt;&lt;p&gt;Elija el método que pondera las tomas y las fusiona en una imagen HDR, y ajuste sus controles.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Los &lt;b&gt;ajustes HDR&lt;/b&gt; ofrecen combinaciones probadas de método y valores.&lt;/li&gt;&lt;li&gt;El &lt;b&gt;suavizado&lt;/b&gt; fija la suavidad con que se funden los mapas de pesos.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;En modo tiempo real cada cambio se calcula al momento; si no, pulse el botón de actualizar de la vista previa.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDR Preset custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropía – nítido</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropía – normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropía – suave</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropía – muy suave</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Distancia de luminancia – nítido</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Distancia de luminancia – normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Distancia de luminancia – suave</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Distancia de luminancia – muy suave</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Mezcla de colores – nítido</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Mezcla de colores – suave</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Mezcla de colores – muy suave</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Entropía de luminancia – nítido</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Entropía de luminancia – suave</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Entropía de luminancia – muy suave</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminancia RGB – nítido</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminancia RGB – suave</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminancia RGB – muy suave</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Luminancia lineal – nítido</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Luminancia lineal – suave</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Luminancia lineal – muy suave</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Luminancia logarítmica – nítido</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Luminancia logarítmica – suave</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Luminancia logarítmica – muy suave</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Luminancia cuádrica – nítido</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Luminancia cuádrica – suave</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Luminancia cuádrica – muy suave</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Saturación del color – nítido</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Saturación del color – suave</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Saturación del color – muy suave</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Distancia absoluta – nítido</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Distancia absoluta – normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Distancia absoluta – suave</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Distancia absoluta – muy suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Apilado de enfoque RGB – nítido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Apilado de enfoque RGB – suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Apilado de enfoque RGB – muy suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Apilado de enfoque varianza – nítido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Apilado de enfoque varianza – suave</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Apilado de enfoque varianza – muy suave</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>Ajustes HDR</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Ajustes predefinidos del operador y de los controles</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Suavizado de los mapas de pesos en cuatro niveles</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>suavizado</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>personalizado</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>nítido</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>suave</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>muy suave</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropía</translation>
    </message>
    <message>
        <source>Luminanz Distanz</source>
        <translation>Distancia de luminancia</translation>
    </message>
    <message>
        <source>Farbmix</source>
        <translation>Mezcla de colores</translation>
    </message>
    <message>
        <source>Luminanz Entropie</source>
        <translation>Entropía de luminancia</translation>
    </message>
    <message>
        <source>Luminanz RGB</source>
        <translation>Luminancia RGB</translation>
    </message>
    <message>
        <source>lineare Luminanz</source>
        <translation>Luminancia lineal</translation>
    </message>
    <message>
        <source>logarithmische Luminanz</source>
        <translation>Luminancia logarítmica</translation>
    </message>
    <message>
        <source>quadrische Luminanz</source>
        <translation>Luminancia cuádrica</translation>
    </message>
    <message>
        <source>Farbsättigung</source>
        <translation>Saturación del color</translation>
    </message>
    <message>
        <source>absolute Distanz</source>
        <translation>Distancia absoluta</translation>
    </message>
    <message>
        <source>Focus Stacking RGB</source>
        <translation>Apilado de enfoque RGB</translation>
    </message>
    <message>
        <source>Focus Stacking Varianz</source>
        <translation>Apilado de enfoque varianza</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Ajuste de halos</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Reducción de ruido</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Noche-Día</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bajo</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>leve</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>nítido</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>suave</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>duro</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Tamaño del entorno que el operador examina alrededor de cada píxel</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Reduce los halos claros y oscuros en los bordes de contraste</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Elimina el ruido de la imagen HDR fusionada</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Favorece las zonas oscuras (noche) o claras (día) de las exposiciones</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Suaviza los mapas de pesos: suave da transiciones suaves, duro más contraste local</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRaverage</source>
        <translation>Pondera cada exposición según su luminosidad: tranquilo y natural</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelFastHDRentropy</source>
        <translation>Favorece las zonas con mucho detalle (entropía)</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelFastHDRdistance</source>
        <translation>Favorece los píxeles cuya luminancia destaca de su entorno</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelFastHDRrgrbgb</source>
        <translation>Favorece los píxeles con fuertes diferencias entre los canales de color</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRlumentropy</source>
        <translation>Entropía de la luminancia en el entorno de cada píxel</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRlumrgb</source>
        <translation>Contraste de luminancia y color en el entorno de cada píxel</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRlinear</source>
        <translation>Ponderación lineal de la luminancia del entorno</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRloglinear</source>
        <translation>Ponderación logarítmica de la luminancia del entorno</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRquadriclinear</source>
        <translation>Ponderación cuádrica de la luminancia del entorno</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRsatlig</source>
        <translation>Favorece los colores saturados con luminosidad media</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelFastHDRabsdist</source>
        <translation>Distancia absoluta de la luminancia a su entorno</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRfocusstackrgb</source>
        <translation>Apilado de enfoque según el contraste de color</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRfocusstackvar</source>
        <translation>Apilado de enfoque según la varianza</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>HDROptionsWindow Programm MAC</source>
        <translation>&lt;h3&gt;Programa&lt;/h3&gt;&lt;p&gt;Fije las carpetas en las que se abren los diálogos de series de exposiciones, imágenes individuales y resultados, y elija el idioma de la interfaz. Un idioma nuevo se aplica a partir del próximo inicio del programa.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung</source>
        <translation>&lt;h3&gt;Cálculo&lt;/h3&gt;&lt;p&gt;Ajustes del cálculo: calidad y muestreo de los núcleos de vecindad con una vista previa de su forma, suavizado de los mapas de pesos, curva de exposición, pasadas de refinado del mapeo de tonos y pesos del rojo, el verde y el azul en el brillo de un píxel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>Inglés GB</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>Inglés US</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Restablecer los valores predeterminados</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Aplicar los ajustes y cerrar la ventana</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Descartar los cambios y cerrar la ventana</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Aplicar los ajustes sin cerrar la ventana</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Carpetas predeterminadas</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Series de exposiciones</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Imágenes individuales</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Imágenes de resultado</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Carpeta en la que se abren los diálogos de proyectos. Déjela vacía para no usar ninguna carpeta predeterminada.</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Carpeta en la que se abre el diálogo para cargar series de exposiciones.</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Carpeta en la que se abre el diálogo para cargar imágenes individuales.</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Carpeta en la que se abre el diálogo para guardar imágenes de resultado.</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>Programas externos</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Editor de imágenes</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Editor de imágenes 2</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Editor de imágenes 3</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Editor de imágenes 4</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Elegir programa</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Editor de imágenes al que se envían los resultados: un archivo ejecutable o el id de un archivo desktop (por ejemplo gimp.desktop).</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Opciones de gamma</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>Gamma HDR</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma con la que se leen y escriben las imágenes de coma flotante (HDR, EXR, PFM, TIFF de 32 bits).</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Solo se usa con formatos de imagen de coma flotante.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Surte efecto al reiniciar el programa.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>Aceleración por GPU</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Usar OpenCL</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Activar o desactivar OpenCL</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL no disponible</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compresión</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>desactivada</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Cuánto se comprimen los datos de imagen de un proyecto.</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Tamaño de la vista previa</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Tamaño de la vista previa</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapíxeles</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Tamaño de las imágenes de vista previa en megapíxeles.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Calidad de cálculo</translation>
    </message>
    <message>
        <source>minimal</source>
        <translation>mínima</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>máxima</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Calidad de los cálculos de vecindad: valores más altos son más exactos y más lentos.</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Supercuádrica</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>pequeño</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Forma del núcleo de cálculo, de una estrella a un cuadrado.</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>El núcleo de cálculo con la calidad y la forma elegidas.</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Muestreo</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bajo</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Muestreo bajo: el más rápido.</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate normal</source>
        <translation>Muestreo normal.</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate high</source>
        <translation>Muestreo alto: más fino, más lento.</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate ultra</source>
        <translation>Muestreo máximo: el más fino, el más lento.</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>Opciones HDR</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Modo de suavizado</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilineal</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilineal</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Cuadrilineal</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Cómo se suavizan los mapas de pesos.</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Curva de exposición</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>oscuro</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>claro</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Curva con la que se optimizan las exposiciones, de oscuro a claro.</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>La curva de exposición.</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Opciones de mapeo de tonos</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iteraciones</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Número de pasadas de refinado del mapeo de tonos.</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Conversión de luminancia</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Ajustes predefinidos</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation>SDTV</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Pesos del rojo, el verde y el azul en el brillo de un píxel.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Peso del rojo; los otros dos se ajustan para que los tres sumen 100 %.</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Peso del verde; los otros dos se ajustan para que los tres sumen 100 %.</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Peso del azul; los otros dos se ajustan para que los tres sumen 100 %.</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Los colores antes de la conversión.</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>El brillo que los pesos elegidos dan a estos colores.</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden:</source>
        <translation>No se pudieron guardar los ajustes:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>eSplGradation custom</source>
        <translation>personalizado</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>lineal</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>sobreexpuesto</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>subexpuesto</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>comprimir</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>expandir</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>comprimir mucho</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>sobreexpandir</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>personalizado</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>en todas partes</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>luces</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>medios tonos</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>sombras</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>luces y sombras</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>subida suave</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>descendente</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Cuentagotas</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>mostrar todos los filtros</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Filtros de bordes</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Filtros geométricos</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Filtros de exposición</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Filtros de color</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Filtros de suavizado</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Filtros artísticos</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>ocultar todos los filtros</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>HDRPostProcessingDockWidget</source>
        <translation>&lt;h3&gt;Modo experto&lt;/h3&gt;&lt;p&gt;Edite paso a paso la cadena de mapeo tonal y filtros de posprocesado.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Añada un método de mapeo tonal o un filtro desde el menú contextual de las listas.&lt;/li&gt;&lt;li&gt;Haga clic en un paso para ver sus controles; el orden de los pasos determina el resultado.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Puede guardar la cadena modificada como ajuste propio.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mapeo tonal</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Operadores de mapeo tonal: un doble clic o el menú contextual añade un operador a los filtros elegidos.</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Filtros de posprocesado</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Filtros de acabado: un doble clic añade un filtro; el menú contextual muestra y oculta los grupos de filtros.</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Filtros de bordes</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Filtros geométricos</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Filtros de exposición</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtros de color</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Filtros de suavizado</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>Filtros artísticos</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>mostrar todos</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>ocultar todos</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Conversión a gris</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>-180°</source>
        <translation>-180°</translation>
    </message>
    <message>
        <source>180°</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Tono que aparece más claro en la imagen en grises.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>claro</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Cuánto se aclara el tono elegido.</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Tipo de película</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Tipo de película aplicado a cada ajuste.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Aplicar el tipo de película antes de los filtros elegidos.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Aplicar el tipo de película después de los filtros elegidos.</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Filtros elegidos</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Los filtros aplicados a la imagen uno tras otro. La casilla activa y desactiva un filtro; arrastre las entradas para cambiar el orden.</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>activar todos los filtros elegidos</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>activar los filtros hasta el seleccionado</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>activar solo el filtro seleccionado</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>desactivar todos los filtros elegidos</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Modo panorama de 360 grados</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Para panoramas de 360°: los filtros continúan entre los bordes izquierdo y derecho para que no aparezca ninguna costura.</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacidad con la que el resultado del filtro se superpone a la imagen.</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>ningún parámetro disponible</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Modo experto</translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation>Quitar operador</translation>
    </message>
    <message>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation>¿Quitar el operador &quot;%1&quot; de la lista?</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Quitar todos los operadores</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>¿Quitar todos los operadores de la lista?</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;h3&gt;Combinar ajustes&lt;/h3&gt;&lt;p&gt;Elija dos ajustes: el ajuste combinado ejecuta primero los pasos del primero y después los del segundo. El resultado se muestra a la derecha; &lt;b&gt;Combinar&lt;/b&gt; pide un nombre y lo guarda.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combinar ajustes</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Primer ajuste; sus pasos se ejecutan primero.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Vista previa del ajuste A</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Segundo ajuste; sus pasos siguen a los de A.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Vista previa del ajuste B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Vista previa de la combinación: los pasos de A seguidos de los de B</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Guardar la combinación como nuevo ajuste</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Cerrar sin combinar</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht angelegt werden: %1</source>
        <translation>No se pudo crear el ajuste: %1</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Introduzca un nombre:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden: %1</source>
        <translation>No se pudo guardar el ajuste: %1</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Voreinstellungen</source>
        <translation>Ajustes preestablecidos</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden: %1</source>
        <translation>No se pudo guardar el ajuste: %1</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Cambiar nombre del ajuste</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Introduzca un nombre nuevo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copiar ajuste</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Introduzca un nombre:</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>copia</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Eliminar ajuste</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>¿Eliminar realmente el ajuste &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>HDRPresetsDockWidget</source>
        <translation>&lt;h3&gt;Ajustes preestablecidos&lt;/h3&gt;&lt;p&gt;Cada mosaico muestra su imagen HDR con un ajuste de mapeo tonal y filtros. Haga clic en un mosaico para aplicarlo a la vista previa; en el modo experto puede cambiarlo después en detalle.&lt;/p&gt;&lt;p&gt;Los pequeños botones de un mosaico copian, guardan, renombran, eliminan o restablecen un ajuste.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surrealista</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Paisaje</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Arquitectura</translation>
    </message>
    <message>
        <source>Monochrom</source>
        <translation>Monocromo</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Artístico</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>tooltip Votreinstellungen kombinieren</source>
        <translation>Combinar dos ajustes en uno nuevo</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Haga clic en la imagen para aplicar este ajuste</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht angelegt werden: %1</source>
        <translation>No se pudo crear el ajuste: %1</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gelöscht werden: %1</source>
        <translation>No se pudo eliminar el ajuste: %1</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Ajustes importados:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Ajustes ya existentes:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Ajustes incompatibles:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Ajustes defectuosos:</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Importar ajustes</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Importación de ajustes</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Exportar ajuste</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden: %1</source>
        <translation>No se pudo guardar el ajuste: %1</translation>
    </message>
    <message>
        <source>Voreinstellung „%1“ (%2): der Schritt Operator_%3 nennt „%4“, keinen Post-Processing-Operator; er wird übergangen.</source>
        <translation>Preajuste «%1» (%2): el paso Operator_%3 nombra «%4», que no es un operador de posprocesado; el paso se omite.</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>die Kopie %1 der Voreinstellung „%2“ (Zeitstempel %3) passt zu keiner Voreinstellung der Galerie; sie wird übergangen</source>
        <translation>la copia %1 del preajuste «%2» (marca de tiempo %3) no corresponde a ningún preajuste de la galería; se omite</translation>
    </message>
    <message>
        <source>die Kopie %1 der Voreinstellung „%2“ nennt im Schritt Operator_%3 den Filter „%4“, den es nicht gibt; der Schritt wird übergangen</source>
        <translation>la copia %1 del preajuste «%2» nombra en el paso Operator_%3 el filtro «%4», que no existe; el paso se omite</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progreso</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Se ha producido un error: consulte el registro o continúe</translation>
    </message>
    <message>
        <source>Bitte die Hinweise lesen, dann fortfahren</source>
        <translation>Lea las notas y luego continúe</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>HDRRAWDevelopmentWindow VERSION_NORMAL</source>
        <translation>&lt;h3&gt;Revelado RAW&lt;/h3&gt;&lt;p&gt;Estos pasos preparan las tomas antes de fusionarlas: eliminar píxeles calientes, optimizar zonas oscuras, balance de blancos, reducción de ruido y conversión a un espacio de color. Se suman la alineación de las tomas, la optimización de la exposición y la eliminación de fantasmas con su intensidad.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>Espacio de color sRGB</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Espacio de color Adobe RGB</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>Espacio de color ProPhoto RGB</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB</source>
        <translation>Espacio de color Apple RGB</translation>
    </message>
    <message>
        <source>Colorspace Best RGB</source>
        <translation>Espacio de color Best RGB</translation>
    </message>
    <message>
        <source>Colorspace Wide Gamut RGB</source>
        <translation>Espacio de color Wide Gamut RGB</translation>
    </message>
    <message>
        <source>Colorspace Colormatch RGB</source>
        <translation>Espacio de color Colormatch RGB</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB</source>
        <translation>Espacio de color NTSC RGB</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB</source>
        <translation>Espacio de color PAL/SECAM RGB</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automático</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Luz de vela</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Bombilla de 60 vatios</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Bombilla de 100 vatios</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Bombilla de 200 vatios</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Lámpara halógena</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Lámpara fluorescente</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Sol de mañana/de tarde</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Sol de media mañana/media tarde</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Sol de mediodía</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>cielo nublado</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Niebla</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Cielo azul (sombra)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>luz del cielo norte</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>Revelado RAW</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Espacio de color</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Convierte cada imagen cargada al espacio de color elegido.</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>El espacio de color al que se convierten las imágenes.</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Equilibra los colores de cada imagen cargada según un color de luz.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Fuente de luz de la toma; «automático» mide el blanco en la imagen.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Escriba la temperatura de color en kelvin o elíjala en la franja de abajo.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Reducción de ruido</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Reduce el ruido de cada imagen cargada.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>nítido</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>suave</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Intensidad de la reducción de ruido.</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>reducir más el ruido de las imágenes oscuras</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Cuanto más oscura es una imagen, más se reduce su ruido.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>corregir píxeles calientes</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Elimina los píxeles aislados demasiado brillantes del sensor.</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Optimización de la exposición</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimiza las exposiciones de la serie después de cargarla.</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>optimizar la exposición</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Reparte las exposiciones de forma uniforme por el rango de luminosidad.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>optimizar los colores de las zonas oscuras</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Elimina la dominante de color de las zonas oscuras.</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Alinea entre sí las exposiciones de la serie después de cargarla.</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>corregir el desplazamiento</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corrige un desplazamiento de las imágenes entre sí.</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>recorte automático de imágenes alineadas</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Recorta la serie al área que cubren todas las imágenes desplazadas.</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>corregir movimiento/ cizalla/ rotación</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corrige el movimiento, la cizalla y la rotación entre las imágenes.</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>corregir los microdetalles</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Corrige las desviaciones más pequeñas entre las imágenes.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Precisión</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>baja</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Precisión de la alineación.</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Radio de búsqueda</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Hasta dónde busca la alineación los desplazamientos.</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>usar el algoritmo genético</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Hasta cuatro pasadas de alineación que mejoran paso a paso.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Corrección de imágenes fantasma</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Elimina tras la carga las imágenes fantasma de los motivos en movimiento.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>usar niveles de luminosidad locales</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Compara niveles de luminosidad locales en lugar de globales.</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>débil</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Intensidad de la corrección de imágenes fantasma.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Restablecer todos los ajustes a sus valores predeterminados.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Cerrar la ventana; los ajustes ya se aplican.</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>añadir</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>No hay suficiente memoria disponible.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>No se pudo cargar el archivo.</translation>
    </message>
    <message>
        <source>Bearbeitungsschritt wurde nicht ausgeführt</source>
        <translation>No se ejecutó el paso de procesamiento</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Eliminando píxeles calientes</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimizando zonas oscuras</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calculando el balance de blancos</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calculando la reducción de ruido</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>No se pudo volver a cargar el archivo de imagen</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>El archivo de imagen recargado no tiene la resolución correcta</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>No hay suficiente memoria disponible.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Error crítico</translation>
    </message>
</context>
<context>
    <name>IProject</name>
    <message>
        <source>der Schlüssel %1 steht mehrmals in der Datei; es gilt der letzte Wert „%2“, die übrigen werden übergangen</source>
        <translation>la clave %1 aparece varias veces en el archivo; vale el último valor «%2», los demás se ignoran</translation>
    </message>
    <message>
        <source>Projekt %1 nicht geladen: %2</source>
        <translation>Proyecto %1 no cargado: %2</translation>
    </message>
    <message>
        <source>Projekt %1 nur teilweise geladen: %2</source>
        <translation>Proyecto %1 cargado solo en parte: %2</translation>
    </message>
    <message>
        <source>Projekt %1: %2</source>
        <translation>Proyecto %1: %2</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Tonemapping Fattal</source>
        <translation>Mapeo tonal Fattal</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTMfattal</source>
        <translation>Comprime el rango dinámico a través de los gradientes de la imagen: los bordes se conservan mientras se reducen las grandes diferencias de luminosidad.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>pequeño</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>tooltip TM Radius</source>
        <translation>Tamaño del entorno evaluado para cada píxel.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bajo</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>tooltip TM Intensität</source>
        <translation>Intensidad del efecto.</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Compresión de luces</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>débil</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fuerte</translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation>Cuánto se comprimen las zonas claras.</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macrodetalle</translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation>Contraste de las estructuras grandes.</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Microdetalle</translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation>Contraste de las estructuras finas.</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Enmascaramiento</translation>
    </message>
    <message>
        <source>tooltip TM Maskierung</source>
        <translation>Curva que determina con qué luminosidad actúa el filtro (abajo: nada, arriba: por completo).</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert</source>
        <translation>Mapeo tonal media</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTMmeanlog</source>
        <translation>Relaciona cada píxel con la media logarítmica de su entorno; compresión tonal de aspecto natural.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Exponent</source>
        <translation>Mapeo tonal media exponencial</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTMmeanexp</source>
        <translation>Como el operador de media, pero pondera el entorno de forma exponencial; contraste local más fuerte.</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Mapeo tonal sigmoide</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTMsigmoid</source>
        <translation>Transforma la luminosidad respecto al entorno mediante una curva en S; transiciones suaves en luces y sombras.</translation>
    </message>
    <message>
        <source>Tonemapping Surreal</source>
        <translation>Mapeo tonal surrealista</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTMmeandiff</source>
        <translation>Acentúa la diferencia de cada píxel respecto a la media de su entorno; un aspecto HDR marcado y surrealista.</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Realce de bordes</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelEnhance</source>
        <translation>Refuerza los bordes y los detalles dentro del radio elegido.</translation>
    </message>
    <message>
        <source>tooltip EN Kantenverstärker Radius</source>
        <translation>Tamaño del entorno evaluado para cada píxel.</translation>
    </message>
    <message>
        <source>tooltip EN Kantenverstärker Makrodetail</source>
        <translation>Contraste de las estructuras grandes.</translation>
    </message>
    <message>
        <source>tooltip EN Kantenverstärker Mikrodetail</source>
        <translation>Contraste de las estructuras finas.</translation>
    </message>
    <message>
        <source>tooltip EN Kantenverstärker Maskierung</source>
        <translation>Curva que determina con qué luminosidad actúa el filtro (abajo: nada, arriba: por completo).</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Realce de bordes con tono</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorEnhance</source>
        <translation>Refuerza los bordes y tiñe los detalles reforzados con el tono elegido.</translation>
    </message>
    <message>
        <source>tooltip EN Farbton Kantenverstärker Radius</source>
        <translation>Tamaño del entorno evaluado para cada píxel.</translation>
    </message>
    <message>
        <source>tooltip EN Farbton Kantenverstärker Makrodetail</source>
        <translation>Contraste de las estructuras grandes.</translation>
    </message>
    <message>
        <source>tooltip EN Farbton Kantenverstärker Mikrodetail</source>
        <translation>Contraste de las estructuras finas.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>tooltip EN Farbton Kantenverstärker Farbton</source>
        <translation>Color que usa el filtro; elíjalo en la rueda de color o con el cuentagotas en la imagen.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Enfocar</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelSharpen</source>
        <translation>Enfoca las estructuras finas de la imagen.</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>tooltip EN Schärfen Stärke</source>
        <translation>Fuerza del efecto.</translation>
    </message>
    <message>
        <source>tooltip EN Schärfen Maskierung</source>
        <translation>Curva que determina con qué luminosidad actúa el filtro (abajo: nada, arriba: por completo).</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Reducción de ruido</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelDeNoiseAverage</source>
        <translation>Reduce el ruido promediando los píxeles vecinos.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>nítido</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>suave</translation>
    </message>
    <message>
        <source>tooltip EN Entrauschen Schärfe</source>
        <translation>Lo nítido o suave que queda el resultado.</translation>
    </message>
    <message>
        <source>tooltip EN Entrauschen Maskierung</source>
        <translation>Curva que determina con qué luminosidad actúa el filtro (abajo: nada, arriba: por completo).</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Reducción de ruido (mediana)</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelDeNoiseMedian</source>
        <translation>Reduce el ruido y los valores atípicos aislados con un filtro de mediana.</translation>
    </message>
    <message>
        <source>tooltip EN Entrauschen (Median) Schärfe</source>
        <translation>Lo nítido o suave que queda el resultado.</translation>
    </message>
    <message>
        <source>tooltip EN Entrauschen (Median) Maskierung</source>
        <translation>Curva que determina con qué luminosidad actúa el filtro (abajo: nada, arriba: por completo).</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Reducción de ruido del cielo</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelSkySmooth</source>
        <translation>Suaviza las zonas cercanas al color del cielo, como un cielo con ruido, y deja intactos los bordes.</translation>
    </message>
    <message>
        <source>tooltip EN Himmel entrauschen Radius</source>
        <translation>Tamaño del entorno evaluado para cada píxel.</translation>
    </message>
    <message>
        <source>tooltip EN Himmel entrauschen Schärfe</source>
        <translation>Lo nítido o suave que queda el resultado.</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Color del cielo</translation>
    </message>
    <message>
        <source>tooltip EN Himmel entrauschen Himmelfarbe</source>
        <translation>Color del cielo cuyo ruido se suaviza.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelRotate</source>
        <translation>Gira la imagen alrededor del centro, la retuerce y la amplía.</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>links</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Winkel</source>
        <translation>Ángulo de giro de la imagen.</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Torsión</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Twist</source>
        <translation>Torsión en remolino hacia el centro.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>2-fach</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zoom</source>
        <translation>Ampliación que rellena los bordes vacíos.</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zentrum</source>
        <translation>Centro del efecto en la imagen.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Corrección de lente</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelLensCorrection</source>
        <translation>Corrige la distorsión de barril o de cojín de un objetivo.</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Stärke</source>
        <translation>Fuerza del efecto.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Position</source>
        <translation>Posición del efecto en la imagen.</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelAirbag</source>
        <translation>Abomba la imagen hacia fuera alrededor de la posición elegida.</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Distorsión</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Verzerrung</source>
        <translation>Fuerza del abombamiento.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation>Ampliación que rellena los bordes vacíos.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Position</source>
        <translation>Posición del efecto en la imagen.</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>punto negro/blanco automático</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelautomaticbwpoint</source>
        <translation>Estira la luminosidad para que la imagen use todo el rango del negro al blanco.</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Brillo contraste gamma</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelBasicTools</source>
        <translation>Ajusta el brillo, el contraste y la gamma de la imagen.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>tooltip EX Helligkeit Kontrast Gamma Helligkeit</source>
        <translation>Aclara u oscurece la imagen.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>tooltip EX Helligkeit Kontrast Gamma Kontrast</source>
        <translation>Diferencia entre zonas claras y oscuras.</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Corrección gamma</translation>
    </message>
    <message>
        <source>geringer</source>
        <translation>más débil</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>más fuerte</translation>
    </message>
    <message>
        <source>tooltip EX Helligkeit Kontrast Gamma Gamma Korrektur</source>
        <translation>Aclara u oscurece los medios tonos; el negro y el blanco se mantienen.</translation>
    </message>
    <message>
        <source>tooltip EX Helligkeit Kontrast Gamma Maskierung</source>
        <translation>Curva que determina con qué luminosidad actúa el filtro (abajo: nada, arriba: por completo).</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Ajustar luces/sombras</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelLightShadow</source>
        <translation>Recorta luces y sombras y las aclara u oscurece por separado.</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Recortar luces</translation>
    </message>
    <message>
        <source>50% grau</source>
        <translation>gris 50%</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>tooltip EX Licht/Schatten anpassen Lichter abschneiden</source>
        <translation>Luminosidad a partir de la cual los píxeles se vuelven blancos.</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Recortar sombras</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>tooltip EX Licht/Schatten anpassen Schatten abschneiden</source>
        <translation>Luminosidad por debajo de la cual los píxeles se vuelven negros.</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Ajustar luces</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>más oscuro</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>más claro</translation>
    </message>
    <message>
        <source>tooltip EX Licht/Schatten anpassen Lichter anpassen</source>
        <translation>Aclara u oscurece las luces.</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Ajustar sombras</translation>
    </message>
    <message>
        <source>tooltip EX Licht/Schatten anpassen Schatten anpassen</source>
        <translation>Aclara u oscurece las sombras.</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>punto negro/blanco manual</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelmanualbwpoint</source>
        <translation>Fija a mano el punto negro y el blanco; los valores intermedios se estiran.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Punto negro</translation>
    </message>
    <message>
        <source>tooltip EX manueller Schwarz/Weißpunkt Schwarzpunkt</source>
        <translation>Luminosidad que se vuelve negra.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Punto blanco</translation>
    </message>
    <message>
        <source>tooltip EX manueller Schwarz/Weißpunkt Weißpunkt</source>
        <translation>Luminosidad que se vuelve blanca.</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Viñeteado</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelVignette</source>
        <translation>Oscurece o aclara los bordes de la imagen alrededor del centro elegido.</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>oscuro</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>claro</translation>
    </message>
    <message>
        <source>tooltip EX Vignettierung Intensität</source>
        <translation>Intensidad del efecto.</translation>
    </message>
    <message>
        <source>tooltip EX Vignettierung Schärfe</source>
        <translation>Dureza de la transición del viñeteado.</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>círculo</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>imagen</translation>
    </message>
    <message>
        <source>tooltip EX Vignettierung Seitenverhältnis</source>
        <translation>Forma del viñeteado, desde un círculo hasta la relación de aspecto de la imagen.</translation>
    </message>
    <message>
        <source>tooltip EX Vignettierung Position</source>
        <translation>Posición del efecto en la imagen.</translation>
    </message>
    <message>
        <source>tooltip EX Vignettierung Farbton</source>
        <translation>Color del viñeteado.</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Curva tonal</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelGradationLagrange</source>
        <translation>Cambia la luminosidad mediante una curva tonal libremente ajustable.</translation>
    </message>
    <message>
        <source>tooltip EX Gradationskurve Gradationskurve</source>
        <translation>Curva de la luminosidad antigua (horizontal) a la nueva (vertical).</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Conversión a escala de grises</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelGreyscale</source>
        <translation>Convierte la imagen a escala de grises; las proporciones fijan lo claro que queda cada gama de colores.</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Proporción de rojo</translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Rotanteil</source>
        <translation>Luminosidad de las zonas rojas en la imagen en grises.</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Proporción de amarillo</translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Gelbanteil</source>
        <translation>Luminosidad de las zonas amarillas en la imagen en grises.</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Proporción de verde</translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Grünanteil</source>
        <translation>Luminosidad de las zonas verdes en la imagen en grises.</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Proporción de cian</translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Cyananteil</source>
        <translation>Luminosidad de las zonas cian en la imagen en grises.</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Proporción de azul</translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Blauanteil</source>
        <translation>Luminosidad de las zonas azules en la imagen en grises.</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Proporción de violeta</translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Violettanteil</source>
        <translation>Luminosidad de las zonas violetas en la imagen en grises.</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Añadir grano</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelAddGrain</source>
        <translation>Añade grano de película.</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grano</translation>
    </message>
    <message>
        <source>tooltip EX Körnung hinzufügen Körnung</source>
        <translation>Fuerza del grano.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>débil</translation>
    </message>
    <message>
        <source>tooltip EX Körnung hinzufügen Glättung</source>
        <translation>Tamaño de los granos.</translation>
    </message>
    <message>
        <source>tooltip EX Körnung hinzufügen Maskierung</source>
        <translation>Curva que determina con qué luminosidad actúa el filtro (abajo: nada, arriba: por completo).</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach bypass</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelBleachBypass</source>
        <translation>Imita el bleach bypass: más contraste, menos color.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>apagado</translation>
    </message>
    <message>
        <source>tooltip EX Bleach Bypass Stärke</source>
        <translation>Fuerza del efecto.</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Desaturación</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>colorido</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>incoloro</translation>
    </message>
    <message>
        <source>tooltip EX Bleach Bypass Entfärbung</source>
        <translation>Cuánto se eliminan los colores.</translation>
    </message>
    <message>
        <source>tooltip EX Bleach Bypass Maskierung</source>
        <translation>Curva que determina con qué luminosidad actúa el filtro (abajo: nada, arriba: por completo).</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Velo luminoso</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelVeilingGlare</source>
        <translation>Añade el velo de luz que las zonas claras producen en un objetivo.</translation>
    </message>
    <message>
        <source>tooltip EX Veiling Glare Radius</source>
        <translation>Tamaño del entorno evaluado para cada píxel.</translation>
    </message>
    <message>
        <source>tooltip EX Veiling Glare Stärke</source>
        <translation>Fuerza del efecto.</translation>
    </message>
    <message>
        <source>tooltip EX Veiling Glare Maskierung</source>
        <translation>Curva que determina con qué luminosidad actúa el filtro (abajo: nada, arriba: por completo).</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation>balance de blancos local automático</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelLocalWhitebalance</source>
        <translation>Elimina automáticamente las dominantes de color, zona por zona.</translation>
    </message>
    <message>
        <source>tooltip CO automatischer lokaler Weißabgleich Radius</source>
        <translation>Tamaño del entorno evaluado para cada píxel.</translation>
    </message>
    <message>
        <source>tooltip CO automatischer lokaler Weißabgleich Stärke</source>
        <translation>Fuerza del efecto.</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>corregir la aberración cromática</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelChromaticAberration</source>
        <translation>Reduce los bordes de color a lo largo de los contornos.</translation>
    </message>
    <message>
        <source>tooltip CO chromatische Aberrationen korrigieren Radius</source>
        <translation>Tamaño del entorno evaluado para cada píxel.</translation>
    </message>
    <message>
        <source>tooltip CO chromatische Aberrationen korrigieren Schärfe</source>
        <translation>Lo nítido o suave que queda el resultado.</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Intensidad del color</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorIntensity</source>
        <translation>Refuerza o atenúa la saturación del color.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Stärke</source>
        <translation>Fuerza del efecto.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Maskierung</source>
        <translation>Curva que determina con qué luminosidad actúa el filtro (abajo: nada, arriba: por completo).</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Temperatura de color</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorTemperature</source>
        <translation>Desplaza los colores hacia tonos más fríos o más cálidos.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>frío</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>cálido</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Temperatur</source>
        <translation>Temperatura de color en kelvin.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Maskierung</source>
        <translation>Curva que determina con qué luminosidad actúa el filtro (abajo: nada, arriba: por completo).</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>tinte gris</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorTint</source>
        <translation>Decolora los colores hacia un tono grisáceo.</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Blanqueo</translation>
    </message>
    <message>
        <source>tooltip CO graue Tinte Bleichung</source>
        <translation>Cuánto se decoloran los colores.</translation>
    </message>
    <message>
        <source>tooltip CO graue Tinte Maskierung</source>
        <translation>Curva que determina con qué luminosidad actúa el filtro (abajo: nada, arriba: por completo).</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Tono saturación exposición</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHSL</source>
        <translation>Gira el tono y cambia la saturación y la exposición.</translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation>girar a la izquierda</translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation>girar a la derecha</translation>
    </message>
    <message>
        <source>tooltip CO Farbton Sättigung Belichtung Farbton</source>
        <translation>Color que usa el filtro; elíjalo en la rueda de color o con el cuentagotas en la imagen.</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>tooltip CO Farbton Sättigung Belichtung Sättigung</source>
        <translation>Saturación del color.</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposición</translation>
    </message>
    <message>
        <source>tooltip CO Farbton Sättigung Belichtung Belichtung</source>
        <translation>Luminosidad de los colores.</translation>
    </message>
    <message>
        <source>tooltip CO Farbton Sättigung Belichtung Maskierung</source>
        <translation>Curva que determina con qué luminosidad actúa el filtro (abajo: nada, arriba: por completo).</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Colorear luces/sombras</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorLightShadow</source>
        <translation>Refuerza por separado el color de las luces y de las sombras.</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Colorear luces</translation>
    </message>
    <message>
        <source>tooltip CO Licht/Schatten färben Lichter färben</source>
        <translation>Colorido de las luces.</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Colorear sombras</translation>
    </message>
    <message>
        <source>tooltip CO Licht/Schatten färben Schatten färben</source>
        <translation>Colorido de las sombras.</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelNegative</source>
        <translation>Invierte todos los colores.</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>balance de blancos manual</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelWhitebalance</source>
        <translation>Elimina una dominante de color; elija un color que deba ser neutro.</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>tooltip CO manueller Weißabgleich Farbe</source>
        <translation>Color que debe volverse gris neutro.</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Equilibrio de color</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorBalance</source>
        <translation>Desplaza los colores entre colores opuestos.</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cian-rojo</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Cyan-Rot</source>
        <translation>Desplaza los colores entre cian y rojo.</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-verde</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Magenta-Grün</source>
        <translation>Desplaza los colores entre magenta y verde.</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Amarillo-azul</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Gelb-Blau</source>
        <translation>Desplaza los colores entre amarillo y azul.</translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation>Reflector fotográfico</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelAddReflector</source>
        <translation>Ilumina la imagen como un reflector con luz de color desde la posición elegida.</translation>
    </message>
    <message>
        <source>tooltip CO Foto-Reflektor Position</source>
        <translation>Posición del reflector.</translation>
    </message>
    <message>
        <source>tooltip CO Foto-Reflektor Farbe</source>
        <translation>Color de la luz reflejada.</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Virado sepia</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelSepia</source>
        <translation>Vira la imagen a un único tono elegido.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Tönung Maskierung</source>
        <translation>Curva que determina con qué luminosidad actúa el filtro (abajo: nada, arriba: por completo).</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Tönung Farbton</source>
        <translation>Color que usa el filtro; elíjalo en la rueda de color o con el cuentagotas en la imagen.</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Paleta de colores</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorPalette</source>
        <translation>Refuerza o atenúa gamas de color concretas.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Rot</source>
        <translation>Fuerza de los tonos rojos.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Orange</source>
        <translation>Fuerza de los tonos naranjas.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Gelb</source>
        <translation>Fuerza de los tonos amarillos.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Grün</source>
        <translation>Fuerza de los tonos verdes.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Azul cielo</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Himmelblau</source>
        <translation>Fuerza de los tonos azul cielo.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Azul real</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Königsblau</source>
        <translation>Fuerza de los tonos azul real.</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Lila</source>
        <translation>Fuerza de los tonos lila.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Magenta</source>
        <translation>Fuerza de los tonos magenta.</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Resplandor de la imagen</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelImageBloom</source>
        <translation>Hace que las zonas claras resplandezcan suavemente sobre su entorno.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Radius</source>
        <translation>Tamaño del entorno evaluado para cada píxel.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Stärke</source>
        <translation>Fuerza del efecto.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Temperatur</source>
        <translation>Temperatura de color en kelvin.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Maskierung</source>
        <translation>Curva que determina con qué luminosidad actúa el filtro (abajo: nada, arriba: por completo).</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>desenfoque que conserva los bordes</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelImageSmooth</source>
        <translation>Desenfoca conservando los bordes.</translation>
    </message>
    <message>
        <source>tooltip SM kantenerhaltende Weichzeichnung Radius</source>
        <translation>Tamaño del entorno evaluado para cada píxel.</translation>
    </message>
    <message>
        <source>tooltip SM kantenerhaltende Weichzeichnung Schärfe</source>
        <translation>Lo nítido o suave que queda el resultado.</translation>
    </message>
    <message>
        <source>tooltip SM kantenerhaltende Weichzeichnung Maskierung</source>
        <translation>Curva que determina con qué luminosidad actúa el filtro (abajo: nada, arriba: por completo).</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Desenfoque por tono</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorSmooth</source>
        <translation>Desenfoca las zonas cercanas al tono elegido.</translation>
    </message>
    <message>
        <source>tooltip SM Farbton Weichzeichnung Radius</source>
        <translation>Tamaño del entorno evaluado para cada píxel.</translation>
    </message>
    <message>
        <source>tooltip SM Farbton Weichzeichnung Schärfe</source>
        <translation>Lo nítido o suave que queda el resultado.</translation>
    </message>
    <message>
        <source>tooltip SM Farbton Weichzeichnung Farbton</source>
        <translation>Color que usa el filtro; elíjalo en la rueda de color o con el cuentagotas en la imagen.</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Enfoque selectivo</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelFocus</source>
        <translation>Desenfoca la imagen fuera de una zona nítida alrededor del centro.</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Weichzeichnung</source>
        <translation>Fuerza del desenfoque fuera de la zona nítida.</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Radius</source>
        <translation>Tamaño de la zona nítida alrededor del centro.</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Zentrum</source>
        <translation>Centro del efecto en la imagen.</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation>Imagen de cera</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelWaxPaint</source>
        <translation>Hace que la imagen parezca moldeada en cera.</translation>
    </message>
    <message>
        <source>tooltip AR Wachsbild Radius</source>
        <translation>Tamaño del entorno evaluado para cada píxel.</translation>
    </message>
    <message>
        <source>tooltip AR Wachsbild Schärfe</source>
        <translation>Lo nítido o suave que queda el resultado.</translation>
    </message>
    <message>
        <source>tooltip AR Wachsbild Position</source>
        <translation>Dirección desde la que la luz incide sobre la cera.</translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation>Estilo cómic</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelComicPaint</source>
        <translation>Dibuja la imagen en estilo cómic con contornos y pocos niveles de color.</translation>
    </message>
    <message>
        <source>tooltip AR Comic-Stil Radius</source>
        <translation>Tamaño del entorno evaluado para cada píxel.</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Grosor de línea</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>fino</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>grueso</translation>
    </message>
    <message>
        <source>tooltip AR Comic-Stil Linienstärke</source>
        <translation>Grosor de las líneas dibujadas.</translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation>Solarización</translation>
    </message>
    <message>
        <source>tooltip AR Comic-Stil Solarisierung</source>
        <translation>Inversión de los tonos claros.</translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>pocos</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>todos</translation>
    </message>
    <message>
        <source>tooltip AR Comic-Stil Abstufungen</source>
        <translation>Número de niveles de color.</translation>
    </message>
    <message>
        <source>tooltip AR Comic-Stil Farbe</source>
        <translation>Color de los contornos.</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Dibujo a lápiz</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelPencilPaint</source>
        <translation>Convierte la imagen en un dibujo a lápiz.</translation>
    </message>
    <message>
        <source>tooltip AR Bleistiftzeichnung Linienstärke</source>
        <translation>Grosor de las líneas dibujadas.</translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation>Dureza de línea</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>duro</translation>
    </message>
    <message>
        <source>tooltip AR Bleistiftzeichnung Linienhärte</source>
        <translation>Dureza de las líneas dibujadas.</translation>
    </message>
    <message>
        <source>tooltip AR Bleistiftzeichnung Maskierung</source>
        <translation>Curva que determina con qué luminosidad actúa el filtro (abajo: nada, arriba: por completo).</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt-shift</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTiltShift</source>
        <translation>Desenfoca la imagen fuera de una franja para que parezca una maqueta en miniatura.</translation>
    </message>
    <message>
        <source>tooltip AR Tilt Shift Radius</source>
        <translation>Tamaño del entorno evaluado para cada píxel.</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>tooltip AR Tilt Shift Breite</source>
        <translation>Anchura de la franja nítida.</translation>
    </message>
    <message>
        <source>tooltip AR Tilt Shift Farbe</source>
        <translation>Saturación del color del resultado.</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Línea de enfoque</translation>
    </message>
    <message>
        <source>tooltip AR Tilt Shift Schärfegrenze</source>
        <translation>Línea a lo largo de la cual la imagen permanece nítida.</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Posterización</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelPosterize</source>
        <translation>Reduce el número de niveles de color.</translation>
    </message>
    <message>
        <source>tooltip AR Posterize Abstufungen</source>
        <translation>Número de niveles de color.</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Bajo el agua</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelUnderWater</source>
        <translation>Colorea la imagen como si se hubiera tomado bajo el agua.</translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation>Profundidad del agua</translation>
    </message>
    <message>
        <source>0m</source>
        <translation>0 m</translation>
    </message>
    <message>
        <source>50m</source>
        <translation>50 m</translation>
    </message>
    <message>
        <source>tooltip AR Unter Wasser Wassertiefe</source>
        <translation>Profundidad en metros que imita el agua.</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Distorsión en ondas</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelWaveDistort</source>
        <translation>Distorsiona la imagen con ondas.</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation>frecuencia horizontal</translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort horizontal Frequenz</source>
        <translation>Número de ondas en horizontal.</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>frecuencia vertical</translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort vertikal Frequenz</source>
        <translation>Número de ondas en vertical.</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>amplitud horizontal</translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort horizontal Amplitude</source>
        <translation>Altura de las ondas en horizontal.</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>amplitud vertical</translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort vertikal Amplitude</source>
        <translation>Altura de las ondas en vertical.</translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort Zoom</source>
        <translation>Ampliación que rellena los bordes vacíos.</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation>Reflexión de las ondas</translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort Wellenreflektion</source>
        <translation>Curva que controla la fuerza de las ondas según la luminosidad.</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelBorder</source>
        <translation>Añade un marco con esquinas redondeadas o cuadradas.</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Redondeo</translation>
    </message>
    <message>
        <source>eckig</source>
        <translation>cuadrado</translation>
    </message>
    <message>
        <source>rund</source>
        <translation>redondo</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Rundung</source>
        <translation>Redondeo de las esquinas del marco.</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Breite</source>
        <translation>Anchura del marco.</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Color del borde</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Randfarbe</source>
        <translation>Color del marco.</translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation>Sin City</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelSinCity</source>
        <translation>Pasa la imagen a blanco y negro y conserva solo los colores cercanos al tono elegido.</translation>
    </message>
    <message>
        <source>tooltip AR Sin City Gradationskurve</source>
        <translation>Curva de la luminosidad antigua (horizontal) a la nueva (vertical).</translation>
    </message>
    <message>
        <source>tooltip AR Sin City Farbton</source>
        <translation>Color que usa el filtro; elíjalo en la rueda de color o con el cuentagotas en la imagen.</translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation>Sin City inverso</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelInvSinCity</source>
        <translation>Pasa a blanco y negro los colores cercanos al tono elegido y conserva todos los demás.</translation>
    </message>
    <message>
        <source>tooltip AR Sin City Invers Gradationskurve</source>
        <translation>Curva de la luminosidad antigua (horizontal) a la nueva (vertical).</translation>
    </message>
    <message>
        <source>tooltip AR Sin City Invers Farbton</source>
        <translation>Color que usa el filtro; elíjalo en la rueda de color o con el cuentagotas en la imagen.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Cómo se mezcla el resultado del filtro con la imagen.</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Ausgewogen</source>
        <translation>Equilibrado</translation>
    </message>
    <message>
        <source>Sanft</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Lebendig</source>
        <translation>Vívido</translation>
    </message>
    <message>
        <source>Hell und klar</source>
        <translation>Claro y nítido</translation>
    </message>
    <message>
        <source>Warmes Licht</source>
        <translation>Luz cálida</translation>
    </message>
    <message>
        <source>Grunge</source>
        <translation>Grunge</translation>
    </message>
    <message>
        <source>Traumwelt</source>
        <translation>Mundo de ensueño</translation>
    </message>
    <message>
        <source>Gemalt</source>
        <translation>Pintado</translation>
    </message>
    <message>
        <source>Drama</source>
        <translation>Drama</translation>
    </message>
    <message>
        <source>Neonnacht</source>
        <translation>Noche de neón</translation>
    </message>
    <message>
        <source>Klarer Himmel</source>
        <translation>Cielo despejado</translation>
    </message>
    <message>
        <source>Goldene Stunde</source>
        <translation>Hora dorada</translation>
    </message>
    <message>
        <source>Weite und Tiefe</source>
        <translation>Amplitud y profundidad</translation>
    </message>
    <message>
        <source>Sattes Grün</source>
        <translation>Verde intenso</translation>
    </message>
    <message>
        <source>Dunst</source>
        <translation>Bruma</translation>
    </message>
    <message>
        <source>Klare Linien</source>
        <translation>Líneas limpias</translation>
    </message>
    <message>
        <source>Innenraum</source>
        <translation>Interior</translation>
    </message>
    <message>
        <source>Fassade</source>
        <translation>Fachada</translation>
    </message>
    <message>
        <source>Kühler Beton</source>
        <translation>Hormigón frío</translation>
    </message>
    <message>
        <source>Stadt bei Nacht</source>
        <translation>Ciudad de noche</translation>
    </message>
    <message>
        <source>Klassisch</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Harter Kontrast</source>
        <translation>Contraste duro</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Silberdruck</source>
        <translation>Copia en plata</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrarrojo</translation>
    </message>
    <message>
        <source>Comic</source>
        <translation>Cómic</translation>
    </message>
    <message>
        <source>Bleistift</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Miniatur</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach bypass</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation>Imagen de cera</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>user</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>natural</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>surreal</source>
        <translation>Surrealista</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Paisaje</translation>
    </message>
    <message>
        <source>architecture</source>
        <translation>Arquitectura</translation>
    </message>
    <message>
        <source>monochrome</source>
        <translation>Monocromo</translation>
    </message>
    <message>
        <source>artistic</source>
        <translation>Artístico</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME</source>
        <translation>Brivanto</translation>
    </message>
    <message>
        <source>VERSION_NORMAL</source>
        <translation>2.0</translation>
    </message>
    <message>
        <source>V1.23.01803</source>
        <translation>Build 2.0.0</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Cargar imágenes</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Preparación de imágenes</translation>
    </message>
    <message>
        <source>HDR Erzeugung</source>
        <translation>Creación HDR</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exportar serie de exposiciones</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mapeo tonal</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Alineación de imágenes</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Optimización de la exposición</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Eliminación de fantasmas</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Cargar proyecto</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Procesamiento por lotes</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Inicializando el sistema</translation>
    </message>
    <message>
        <source>Prüfe OpenCL</source>
        <translation>Comprobando OpenCL</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>activar</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>desactivar</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>activar todos</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>activar hasta aquí</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>activar solo este</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>desactivar todos</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>copiar</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>restablecer</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>al principio</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>al final</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>quitar</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>quitar todos</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>restablecer</translation>
    </message>
</context>
</TS>
