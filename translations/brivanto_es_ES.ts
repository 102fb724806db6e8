<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="de_DE">
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine aktive Belichtung: es wurde kein HDR-Bild berechnet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Belichtung hat keine Bilddaten in dieser Größe; das HDR-Bild wurde nicht berechnet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses HDR-Verfahren kann nicht berechnet werden; das HDR-Bild wurde nicht berechnet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Gewichtungsmap konnte nicht berechnet werden (%1); das HDR-Bild wurde nicht berechnet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalisiere Gewichtungsmaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glätte Gewichtungsmaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrausche HDR-Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatischer Schwarz/Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde keine Bilddatei geladen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausrichtung fehlgeschlagen (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation type="unfinished"></translation>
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
    <name>HDRBatchWindow</name>
    <message>
        <source>HDRBatchWindow Infotext</source>
        <translation>&lt;h3&gt;Procesamiento por lotes&lt;/h3&gt;&lt;p&gt;Elija una carpeta de origen: Brivanto agrupa sus imágenes en series de exposiciones según la hora de captura. Elija los ajustes, la carpeta de destino y el formato de archivo y comience; cada serie activa se convierte en una imagen final sin más preguntas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext</source>
        <translation>&lt;h3&gt;Explorador de series&lt;/h3&gt;&lt;p&gt;El explorador muestra las series de exposiciones que Brivanto encontró en una carpeta. Desde el menú contextual de una serie puede abrirla como proyecto y trabajarla como una serie cargada.&lt;/p&gt;</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>größer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontal spiegeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertikal spiegeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90 Grad nach links drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Verschiebung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pWeightZeroButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight blending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pWeightSlider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pWeightFullButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelbild laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation type="unfinished">Exportar serie de exposiciones</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App konnte nicht gestartet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished">Aceptar</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hat keine bekannte Dateiendung (.tif, .jpg, .tiff, .png, .hdr, .exr, .tif32, .pfm) und wurde nicht gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation type="unfinished"></translation>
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
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>HDRPostProcessingDockWidget</source>
        <translation>&lt;h3&gt;Modo experto&lt;/h3&gt;&lt;p&gt;Edite paso a paso la cadena de mapeo tonal y filtros de posprocesado.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Añada un método de mapeo tonal o un filtro desde el menú contextual de las listas.&lt;/li&gt;&lt;li&gt;Haga clic en un paso para ver sus controles; el orden de los pasos determina el resultado.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Puede guardar la cadena modificada como ajuste propio.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;h3&gt;Combinar ajustes&lt;/h3&gt;&lt;p&gt;Elija dos ajustes: el ajuste combinado ejecuta primero los pasos del primero y después los del segundo. El resultado se muestra a la derecha; &lt;b&gt;Combinar&lt;/b&gt; pide un nombre y lo guarda.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>HDRPresetsDockWidget</source>
        <translation>&lt;h3&gt;Ajustes preestablecidos&lt;/h3&gt;&lt;p&gt;Cada mosaico muestra su imagen HDR con un ajuste de mapeo tonal y filtros. Haga clic en un mosaico para aplicarlo a la vista previa; en el modo experto puede cambiarlo después en detalle.&lt;/p&gt;&lt;p&gt;Los pequeños botones de un mosaico copian, guardan, renombran, eliminan o restablecen un ajuste.&lt;/p&gt;</translation>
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
        <translation>Temperatura de color</translation>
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
        <translation>recortar automáticamente las imágenes alineadas</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation type="unfinished"></translation>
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
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>restablecer</translation>
    </message>
</context>
</TS>
