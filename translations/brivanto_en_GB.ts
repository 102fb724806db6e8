<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>The maximum number of image files that can be loaded has been reached.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>The loaded image file has too low a resolution.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>The loaded image file does not have the matching resolution.</translation>
    </message>
    <message>
        <source>Keine aktive Belichtung: es wurde kein HDR-Bild berechnet.</source>
        <translation>No active exposure: no HDR image was computed.</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Computing HDR image</translation>
    </message>
    <message>
        <source>Die Belichtung hat keine Bilddaten in dieser Größe; das HDR-Bild wurde nicht berechnet.</source>
        <translation>The exposure holds no picture of this size; the HDR image was not computed.</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Creating weight maps</translation>
    </message>
    <message>
        <source>Dieses HDR-Verfahren kann nicht berechnet werden; das HDR-Bild wurde nicht berechnet.</source>
        <translation>This HDR method cannot be computed; the HDR image was not computed.</translation>
    </message>
    <message>
        <source>Die Gewichtungsmap konnte nicht berechnet werden (%1); das HDR-Bild wurde nicht berechnet.</source>
        <translation>The weight map could not be computed (%1); the HDR image was not computed.</translation>
    </message>
    <message>
        <source>Normalisiere Gewichtungsmaps</source>
        <translation>Normalising weight maps</translation>
    </message>
    <message>
        <source>Glätte Gewichtungsmaps</source>
        <translation>Smoothing weight maps</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusing the exposure series</translation>
    </message>
    <message>
        <source>Entrausche HDR-Bild</source>
        <translation>Denoising HDR image</translation>
    </message>
    <message>
        <source>Automatischer Schwarz/Weißpunkt</source>
        <translation>Automatic black and white point</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Creating luminance map</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>HDR computation finished</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Saving project file.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compressing exposure series image</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>A file could not be written</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Project saved</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Loading project file.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Project could not be loaded</translation>
    </message>
    <message>
        <source>konnte nicht gelesen werden</source>
        <translation>could not be read</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Decompressing exposure series image</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Creating preview images</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Creating synthetic images</translation>
    </message>
    <message>
        <source>Die Masterbelichtung des Projekts war ungültig; sie wurde neu gewählt: %1</source>
        <translation>The project&apos;s master exposure was invalid; a new one was chosen: %1</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>was aligned successfully</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>not enough free memory available</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>contains a null pointer</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contains too little information</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>needs no alignment</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>achieved no improvement</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Computing shift alignment</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Computing detail alignment</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Computing micro-detail alignment</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>preparing image</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Not all images could be loaded.</translation>
    </message>
    <message>
        <source>Es wurde keine Bilddatei geladen.</source>
        <translation>No image file was loaded.</translation>
    </message>
    <message>
        <source>Ausrichtung fehlgeschlagen (%1)</source>
        <translation>alignment failed (%1)</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Computing image alignment</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Temporarily re-exposing the master image</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>is temporarily re-exposed</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Removing unneeded areas</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restoring the master image</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Creating the series previews</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Computing the exposure optimisation</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Measuring the exposures</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Exposure optimisation finished</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Finding ghosts</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Smoothing ghost areas</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Project loaded</translation>
    </message>
    <message>
        <source>erwartet wird eine ganze Zahl von %1 bis %2</source>
        <translation>a whole number from %1 to %2 was expected</translation>
    </message>
    <message>
        <source>der Schlüssel %1 hat den Wert „%2“; %3</source>
        <translation>the key %1 has the value “%2”; %3</translation>
    </message>
    <message>
        <source>der Schlüssel %1 fehlt; %2</source>
        <translation>the key %1 is missing; %2</translation>
    </message>
    <message>
        <source>erwartet wird eine Zahl von %1 bis %2</source>
        <translation>a number from %1 to %2 was expected</translation>
    </message>
    <message>
        <source>die Schlüssel ExposureSeries/Width und ExposureSeries/Height geben %1 × %2 Bildpunkte an; erwartet werden höchstens %3 Bildpunkte</source>
        <translation>the keys ExposureSeries/Width and ExposureSeries/Height give %1 × %2 pixels; at most %3 pixels were expected</translation>
    </message>
    <message>
        <source>der Schlüssel ExposureSeries/Size hat den Wert %1; nur die ersten %2 Belichtungen werden geladen</source>
        <translation>the key ExposureSeries/Size has the value %1; only the first %2 exposures are loaded</translation>
    </message>
    <message>
        <source>die Gruppe %1 liegt hinter ExposureSeries/Size %2 und wird übergangen</source>
        <translation>the group %1 lies beyond ExposureSeries/Size %2 and is ignored</translation>
    </message>
    <message>
        <source>die Gruppe %1 fehlt (ExposureSeries/Size ist %2); die Belichtung erhält Standardwerte</source>
        <translation>the group %1 is missing (ExposureSeries/Size is %2); the exposure gets default values</translation>
    </message>
    <message>
        <source>alle %1 Belichtungen haben den Schlüssel Synthetic = true; erwartet wird mindestens eine geladene Belichtung</source>
        <translation>all %1 exposures have the key Synthetic = true; at least one loaded exposure was expected</translation>
    </message>
    <message>
        <source>die Bilddatei %1 fehlt oder ist beschädigt; erwartet werden %2 Bytes, wie ExposureSeries/Width und ExposureSeries/Height sie verlangen</source>
        <translation>the picture file %1 is missing or damaged; %2 bytes were expected, as ExposureSeries/Width and ExposureSeries/Height require</translation>
    </message>
    <message>
        <source>kein Arbeitsspeicher für %1 Belichtungen zu %2 × %3 Bildpunkten</source>
        <translation>no memory for %1 exposures of %2 × %3 pixels</translation>
    </message>
    <message>
        <source>die Datei %1 beginnt wie komprimierte Daten, ist aber keine; diese Angabe wird übergangen</source>
        <translation>the file %1 begins like compressed data but is not; this claim is ignored</translation>
    </message>
    <message>
        <source>die Datei %1 wird übergangen: sie ergänzt nur ein komprimiertes Bild, %2 ist aber unkomprimiert</source>
        <translation>the file %1 is ignored: it only completes a compressed picture, but %2 is uncompressed</translation>
    </message>
    <message>
        <source>nicht lesbar und übergangen: %1</source>
        <translation>unreadable and ignored: %1</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Loading image</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Checking file</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>File is not an image</translation>
    </message>
    <message>
        <source>Bild ist verlustbehaftet</source>
        <translation>Image uses lossy compression</translation>
    </message>
    <message>
        <source>Die Bilddaten ab Zeile %1 von %2 fehlen oder sind beschädigt; das Bild wird mit den lesbaren Daten geladen.</source>
        <translation>Image data from row %1 of %2 on are missing or damaged; the image is loaded with the data that could be read.</translation>
    </message>
    <message>
        <source>Die Bilddaten sind unvollständig oder beschädigt (%1); das Bild wird mit den lesbaren Daten geladen.</source>
        <translation>The image data are incomplete or damaged (%1); the image is loaded with the data that could be read.</translation>
    </message>
    <message>
        <source>Das Bild enthält keinen gültigen Farbwert (nur NaN) und erscheint schwarz.</source>
        <translation>The image holds no valid colour value (only NaN) and appears black.</translation>
    </message>
</context>
<context>
    <name>CPostProcessing</name>
    <message>
        <source>Schritt nicht ausgeführt: %1 ist kein Post-Processing-Operator.</source>
        <translation>Step not run: %1 is not a post-processing operator.</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über Brivanto</source>
        <translation>About Brivanto</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About copyright text &amp; links</source>
        <translation>© 2026 the Brivanto developers&lt;/H4&gt;&lt;p&gt;Brivanto fuses exposure series into HDR images and finishes them with tone mapping and filters.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>&lt;p&gt;Brivanto is built on these libraries:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt 6, the application framework&lt;/li&gt;&lt;li&gt;FreeImage 3.18, image files, camera RAW files and metadata&lt;/li&gt;&lt;li&gt;The OpenCL ICD loader&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;Qt is used under the GNU Lesser General Public License, version 3.&lt;/p&gt;&lt;p&gt;This software uses the FreeImage open source image library. See http://freeimage.sourceforge.net for details. FreeImage is used under the FreeImage Public License, version 1.0.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Close this window</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe</source>
        <translation>Exposure series found in the folder. Tick it to include it in the batch run; right-click for more.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe Browser</source>
        <translation>Exposure series found in the folder. Right-click to open it as a project.</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Open as project</translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Deactivate series</translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation>Remove series</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Move image to a new series</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Cut image</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Paste image</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>HDR Berechnung</source>
        <translation>HDR calculation</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>The exposure series could not be loaded.</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-processing</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für das Post Processing.</source>
        <translation>Not enough memory for the post-processing.</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>abgeschlossen</source>
        <translation>completed</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>estimated time remaining</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>second</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Saving</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>HDRBatchWindow Infotext</source>
        <translation>&lt;h3&gt;Batch processing&lt;/h3&gt;&lt;p&gt;Choose a source folder: Brivanto groups its images into exposure series by capture time. Pick the presets, the target folder and the file format, then start; every active series becomes a result image without further questions.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext</source>
        <translation>&lt;h3&gt;Series browser&lt;/h3&gt;&lt;p&gt;The browser shows the exposure series Brivanto found in a folder. Use a series&apos; context menu to open it as a project and work on it like a loaded series.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Source folder:</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choose the folder whose images are grouped into series.</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Grouping:</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Choose how images are grouped into series: automatically by brightness, content and capture time, or in groups of a fixed size.</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Automatic grouping</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <source>2-Bilder Gruppierung</source>
        <translation>Groups of 2 images</translation>
    </message>
    <message>
        <source>3-Bilder Gruppierung</source>
        <translation>Groups of 3 images</translation>
    </message>
    <message>
        <source>4-Bilder Gruppierung</source>
        <translation>Groups of 4 images</translation>
    </message>
    <message>
        <source>5-Bilder Gruppierung</source>
        <translation>Groups of 5 images</translation>
    </message>
    <message>
        <source>6-Bilder Gruppierung</source>
        <translation>Groups of 6 images</translation>
    </message>
    <message>
        <source>7-Bilder Gruppierung</source>
        <translation>Groups of 7 images</translation>
    </message>
    <message>
        <source>8-Bilder Gruppierung</source>
        <translation>Groups of 8 images</translation>
    </message>
    <message>
        <source>9-Bilder Gruppierung</source>
        <translation>Groups of 9 images</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Include subfolders</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Also scan the subfolders of the source folder.</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Target folder:</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choose the folder the results are written to.</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Choose the file format of the results.</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8-bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8-bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16-bit (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16-bit (*.png)</translation>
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
        <translation>TIFF 32-bit (*.tif32)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable float map 32-bit (*.pfm)</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Re-sort files on disk</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Move the files of each series into a folder of its own.</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation>HDR preset:</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>The HDR preset every series is fused with.</translation>
    </message>
    <message>
        <source>PP Voreinstellung:</source>
        <translation>Post-processing:</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>The post-processing preset applied to every result.</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360 degree panorama mode</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>For 360° panoramas: filters continue across the left and right edges so that no seam appears.</translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>The exposure series found in the source folder, newest on top.</translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation>Activate all series</translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation>Include every series in the run.</translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Deactivate all series</translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation>Exclude every series from the run.</translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>Remove single-image series</translation>
    </message>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation>Remove every series that holds only one image.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Reset batch processing to its defaults</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Close batch processing</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Start batch processing</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Close the series browser</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser</source>
        <translation>Series browser</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Please choose valid source and target folders...</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choose source folder</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choose target folder</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Batch file sorting was switched on.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Searching the source folder for files.</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>The source folder contains no image files.</translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation>Searching the folder for exposure series...</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Creating previews of the images found...</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation>Adjust the exposure series or start the run</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>starting...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Starting the batch processing</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Cancelling</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDRExposureDockWidget</source>
        <translation>&lt;h3&gt;Exposure series&lt;/h3&gt;&lt;p&gt;Each shot of the series has its own box here with a thumbnail and its weight map. The main shot is marked &lt;b&gt;Master&lt;/b&gt;.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;The tick box includes a shot in the HDR image or leaves it out.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Global weight&lt;/b&gt; sets how strongly the shot contributes overall.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Exposure value&lt;/b&gt; makes a shot darker or brighter.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Add synthetic image&lt;/b&gt; creates an extra, computed exposure.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;The weight presets at the top set all weights at once.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Equal</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>By luminance</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>By congruence</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>By luminance and congruence</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Weight presets</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Sets the global weights of all exposures at once</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Include this exposure in the HDR fusion or leave it out</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Exposure series</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Exposure series with %n image</numerusform>
            <numerusform>Exposure series with %n images</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>Master</source>
        <translation>Master</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthetic</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Global weight</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Exposure value</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Show the exposure in the preview (click again: the HDR result)</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Show the exposure&apos;s weight map (click again: the HDR result)</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsfarbe</source>
        <translation>Colour in which the weight map is shown and painted</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Compute the exposure from the master image instead of its file</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Remove image</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>How strongly the exposure contributes to the HDR image overall</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Re-exposes the exposure darker or brighter</translation>
    </message>
    <message>
        <source>synthetisches Bild hinzufügen</source>
        <translation>add synthetic image</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Show the luminance curve</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Show the red channel</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Show the green channel</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Show the blue channel</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulative</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Show the cumulative histogram: each column adds up all darker values</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Preview mode on/off</translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation>Real-time calculation on/off</translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation>Recalculate</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Show clipped pixels</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Actual size</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>smaller</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>larger</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Show or hide the geometry and alignment tools</translation>
    </message>
    <message>
        <source>horizontal spiegeln</source>
        <translation>Mirror horizontally</translation>
    </message>
    <message>
        <source>vertikal spiegeln</source>
        <translation>Flip vertically</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen</source>
        <translation>Rotate 90 degrees to the left</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen</source>
        <translation>Rotate 90 degrees to the right</translation>
    </message>
    <message>
        <source>Align Verschiebung</source>
        <translation>Align: shift</translation>
    </message>
    <message>
        <source>Align Detail</source>
        <translation>Align: details</translation>
    </message>
    <message>
        <source>m_pWeightZeroButton</source>
        <translation>Show the picture without weight colours</translation>
    </message>
    <message>
        <source>Weight blending</source>
        <translation>Weight blending</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>full</source>
        <translation>full</translation>
    </message>
    <message>
        <source>m_pWeightSlider</source>
        <translation>How strongly the weight maps are blended over the picture in their colours</translation>
    </message>
    <message>
        <source>m_pWeightFullButton</source>
        <translation>Show the weight colours at full strength</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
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
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Brivanto Start</source>
        <translation>&lt;h2&gt;Welcome to Brivanto&lt;/h2&gt;&lt;p&gt;Brivanto fuses an exposure series into one HDR image and then finishes it with tone mapping and filters.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Load exposure series&lt;/b&gt;: up to 18 shots of the same scene at different exposures.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Load single image&lt;/b&gt;: one photo to which Brivanto adds synthetic exposures.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Open project&lt;/b&gt;: continue a saved piece of work.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;You can also drag images, folders and project files onto the window.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Style sheet 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Style sheet 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Style sheet 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Style sheet 4</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Start page</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Open project...</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Save project as...</translation>
    </message>
    <message>
        <source>Einzelbild laden...</source>
        <translation>Load single image...</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden...</source>
        <translation>Load exposure series...</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser...</source>
        <translation>Exposure series browser...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Save result image...</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Open result image externally</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Set undo point</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Restore undo point</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Belichtungsreihe bearbeiten</source>
        <translation>Edit exposure series</translation>
    </message>
    <message>
        <source>Gewichtungsmaps bearbeiten</source>
        <translation>Edit weight maps</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tone mapping/post-processing</translation>
    </message>
    <message>
        <source>RAW-Entwicklung...</source>
        <translation>RAW development...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Reset windows</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Batch processing...</translation>
    </message>
    <message>
        <source>Brivanto Homepage</source>
        <translation>Brivanto homepage</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Über Brivanto...</source>
        <translation>About Brivanto...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Information window</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projects...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Tool bar</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Image functions</translation>
    </message>
    <message>
        <source>Zeichenutensilien</source>
        <translation>Painting tools</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>Brivanto Projektdatei</source>
        <translation>Brivanto project file</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>https://brivanto.example/</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Frame colour: ambient</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Frame colour: grey card</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Exif information</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>HDR histogram</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>HDR operators</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden</source>
        <translation>Load exposure series</translation>
    </message>
    <message>
        <source>Einzelbild laden</source>
        <translation>Load single image</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MyImage</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Save result image</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Preview mode! Recompute at full size before sending?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Preview mode! Recompute at full size?</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Preparing to save.</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporting exposure series</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exporting the exposure series.</translation>
    </message>
    <message>
        <source>App konnte nicht gestartet werden.</source>
        <translation>The application could not be started.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Not enough memory available for saving.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>File error:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>could not be created</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Saved successfully</translation>
    </message>
    <message>
        <source>hat keine bekannte Dateiendung (.tif, .jpg, .tiff, .png, .hdr, .exr, .tif32, .pfm) und wurde nicht gespeichert.</source>
        <translation>has no known file ending (.tif, .jpg, .tiff, .png, .hdr, .exr, .tif32, .pfm) and was not saved.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>is being saved as 8-bit .tif.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>is being saved as 8-bit .jpg.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>is being saved as 16-bit .tiff.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>is being saved as 16-bit .png.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>is being saved as HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>is being saved as OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>is being saved as 32-bit .tif32.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>is being saved as 32-bit .pfm.</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>paintColorRedAct</source>
        <translation>Paint weight colour red</translation>
    </message>
    <message>
        <source>paintColorGreenAct</source>
        <translation>Paint weight colour green</translation>
    </message>
    <message>
        <source>paintColorBlueAct</source>
        <translation>Paint weight colour blue</translation>
    </message>
    <message>
        <source>paintBrushAct</source>
        <translation>Brush: raise the weight</translation>
    </message>
    <message>
        <source>paintSoftenAct</source>
        <translation>Soften: smooth the weights</translation>
    </message>
    <message>
        <source>paintFlatAct</source>
        <translation>Flatten: remove painted weights</translation>
    </message>
    <message>
        <source>paintStampAct</source>
        <translation>Stamp: apply to every exposure</translation>
    </message>
    <message>
        <source>paintEraseAct</source>
        <translation>Eraser: lower the weight</translation>
    </message>
    <message>
        <source>paintSizeSmallAct</source>
        <translation>Brush size small</translation>
    </message>
    <message>
        <source>paintSizeSmallMediumAct</source>
        <translation>Brush size small to medium</translation>
    </message>
    <message>
        <source>paintSizeMediumAct</source>
        <translation>Brush size medium</translation>
    </message>
    <message>
        <source>paintSizeMediumLargeAct</source>
        <translation>Brush size medium to large</translation>
    </message>
    <message>
        <source>paintSizeLargeAct</source>
        <translation>Brush size large</translation>
    </message>
    <message>
        <source>paintFullDeGhostAct</source>
        <translation>Automatic ghost removal for all weights</translation>
    </message>
    <message>
        <source>paintFullEraseAct</source>
        <translation>Clear all painted weights</translation>
    </message>
    <message>
        <source>Weightmaps löschen</source>
        <translation>Clear weight maps</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht werden?</source>
        <translation>Do you really want to clear the current weights?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur</source>
        <translation>automatic ghost removal</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MyProject</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Project not saved. Save?</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Load project</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Project files incomplete.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Project files are not compatible.</translation>
    </message>
    <message>
        <source>Projekt konnte nicht geladen werden.</source>
        <translation>Project could not be loaded.</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische Geisterbildkorrektur ersetzt werden?</source>
        <translation>Really delete the current weights and replace them with an automatic ghost removal?</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Computing post-processing</translation>
    </message>
    <message>
        <source>Kein Post-Processing gewählt: es wurde nichts gespeichert.</source>
        <translation>No post-processing chosen: nothing was saved.</translation>
    </message>
    <message>
        <source>Das Projekt wurde nur teilweise geladen. Beim Speichern wird nach einem neuen Namen gefragt; die Projektdateien bleiben unverändert.</source>
        <translation>The project was only partly loaded. Saving will ask for a new name; the project files stay unchanged.</translation>
    </message>
    <message>
        <source>Die Hilfe konnte nicht geöffnet werden.</source>
        <translation>The help could not be opened.</translation>
    </message>
    <message>
        <source>Die Homepage konnte nicht geöffnet werden.</source>
        <translation>The homepage could not be opened.</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDROperatorDockWidget</source>
        <translation>&lt;h3&gt;HDR operators&lt;/h3&gt;&lt;p&gt;Choose the method that weights the shots and fuses them into one HDR image, and set its controls.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;The &lt;b&gt;HDR presets&lt;/b&gt; offer proven combinations of method and control values.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Smoothing&lt;/b&gt; sets how softly the weight maps blend into each other.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;In real-time mode every change is computed at once; otherwise press the preview&apos;s refresh button.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDR Preset custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropy – sharp</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropy – normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropy – soft</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropy – very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Luminance distance – sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Luminance distance – normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Luminance distance – soft</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Luminance distance – very soft</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Colour mix – sharp</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Colour mix – soft</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Colour mix – very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Luminance entropy – sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Luminance entropy – soft</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Luminance entropy – very soft</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminance RGB – sharp</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminance RGB – soft</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminance RGB – very soft</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Linear luminance – sharp</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Linear luminance – soft</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Linear luminance – very soft</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Logarithmic luminance – sharp</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Logarithmic luminance – soft</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Logarithmic luminance – very soft</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Quadric luminance – sharp</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Quadric luminance – soft</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Quadric luminance – very soft</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Colour saturation – sharp</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Colour saturation – soft</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Colour saturation – very soft</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Absolute distance – sharp</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Absolute distance – normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Absolute distance – soft</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Absolute distance – very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Focus stacking RGB – sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Focus stacking RGB – soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Focus stacking RGB – very soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Focus stacking variance – sharp</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Focus stacking variance – soft</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Focus stacking variance – very soft</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>HDR presets</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Ready-made settings of operator and sliders</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Smoothing of the weight maps in four levels</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>smoothing</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>very soft</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropy</translation>
    </message>
    <message>
        <source>Luminanz Distanz</source>
        <translation>Luminance distance</translation>
    </message>
    <message>
        <source>Farbmix</source>
        <translation>Colour mix</translation>
    </message>
    <message>
        <source>Luminanz Entropie</source>
        <translation>Luminance entropy</translation>
    </message>
    <message>
        <source>Luminanz RGB</source>
        <translation>Luminance RGB</translation>
    </message>
    <message>
        <source>lineare Luminanz</source>
        <translation>Linear luminance</translation>
    </message>
    <message>
        <source>logarithmische Luminanz</source>
        <translation>Logarithmic luminance</translation>
    </message>
    <message>
        <source>quadrische Luminanz</source>
        <translation>Quadric luminance</translation>
    </message>
    <message>
        <source>Farbsättigung</source>
        <translation>Colour saturation</translation>
    </message>
    <message>
        <source>absolute Distanz</source>
        <translation>Absolute distance</translation>
    </message>
    <message>
        <source>Focus Stacking RGB</source>
        <translation>Focus stacking RGB</translation>
    </message>
    <message>
        <source>Focus Stacking Varianz</source>
        <translation>Focus stacking variance</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Halo adjustment</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Night-Day</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>slight</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Size of the neighbourhood the operator looks at around each pixel</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Reduces bright and dark fringes along contrast edges</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Removes noise from the fused HDR image</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Favours the dark (night) or the bright (day) areas of the exposures</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Smooths the weight maps: soft gives gentle transitions, hard more local contrast</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRaverage</source>
        <translation>Weights every exposure by its brightness: calm and natural</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelFastHDRentropy</source>
        <translation>Favours areas with much detail (entropy)</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelFastHDRdistance</source>
        <translation>Favours pixels whose luminance stands out from their surroundings</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelFastHDRrgrbgb</source>
        <translation>Favours pixels with strong differences between the colour channels</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRlumentropy</source>
        <translation>Entropy of the luminance in the neighbourhood of each pixel</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRlumrgb</source>
        <translation>Luminance and colour contrast in the neighbourhood of each pixel</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRlinear</source>
        <translation>Linear weighting of the luminance in the neighbourhood</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRloglinear</source>
        <translation>Logarithmic weighting of the luminance in the neighbourhood</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRquadriclinear</source>
        <translation>Quadric weighting of the luminance in the neighbourhood</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRsatlig</source>
        <translation>Favours saturated colours at medium brightness</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelFastHDRabsdist</source>
        <translation>Absolute distance of the luminance from its surroundings</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRfocusstackrgb</source>
        <translation>Focus stacking by colour contrast</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRfocusstackvar</source>
        <translation>Focus stacking by variance</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>HDROptionsWindow Programm MAC</source>
        <translation>&lt;h3&gt;Program&lt;/h3&gt;&lt;p&gt;Set the folders in which the dialogs for exposure series, single images and results start, and choose the language of the interface. A new language takes effect the next time the program starts.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung</source>
        <translation>&lt;h3&gt;Calculation&lt;/h3&gt;&lt;p&gt;Settings of the calculation: quality and sample rate of the neighbourhood kernels with a preview of their shape, the smoothing of the weight maps, the exposure curve, the refinement passes of the tone mapping and the weights of red, green and blue in the brightness of a pixel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>German</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>English GB</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>English US</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Reset the settings to their defaults</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Apply the settings and close the window</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Discard the changes and close the window</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Apply the settings and keep the window open</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Default folders</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Exposure series</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Single images</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Result images</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Folder in which the dialogs for projects start. Leave it empty to use no default folder.</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Folder in which the dialog for loading exposure series starts.</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Folder in which the dialog for loading single images starts.</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Folder in which the dialog for saving result images starts.</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>External programs</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Image editor</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Image editor 2</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Image editor 3</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Image editor 4</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choose program</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Image editor to which results are sent: an executable file or the id of a desktop file (for example gimp.desktop).</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Gamma options</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>HDR gamma</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma with which floating-point images (HDR, EXR, PFM, 32-bit TIFF) are read and written.</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Used only for floating-point image formats.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Display language</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Takes effect after the program is restarted.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>GPU acceleration</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Use OpenCL</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Switch OpenCL on or off</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL not available</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>How strongly the picture data of a project is compressed.</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Preview size</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixels</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Size of the preview pictures in megapixels.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Calculation quality</translation>
    </message>
    <message>
        <source>minimal</source>
        <translation>minimal</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximal</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Quality of the neighbourhood calculations: higher values are more exact and slower.</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadric</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Shape of the calculation kernel, from a star to a square.</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>The calculation kernel at the chosen quality and shape.</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Sample rate</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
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
        <translation>Low sample rate: fastest.</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate normal</source>
        <translation>Normal sample rate.</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate high</source>
        <translation>High sample rate: finer, slower.</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate ultra</source>
        <translation>Highest sample rate: finest, slowest.</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>HDR options</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Smoothing mode</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinear</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinear</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadlinear</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>How the weight maps are smoothed.</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Exposure curve</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Curve with which the exposures are optimised, from dark to bright.</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>The exposure curve.</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Tone mapping options</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterations</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Number of refinement passes of the tone mapping.</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Luminance conversion</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Custom</translation>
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
        <translation>Weights of red, green and blue in the brightness of a pixel.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Weight of red; the other two follow so that all three make 100 %.</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Weight of green; the other two follow so that all three make 100 %.</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Weight of blue; the other two follow so that all three make 100 %.</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>The colours before the conversion.</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>The brightness the chosen weights give these colours.</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden:</source>
        <translation>The settings could not be saved:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>eSplGradation custom</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>over-exposed</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>under-exposed</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>compress</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>expand</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>compress strongly</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>over-expand</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>custom</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>everywhere</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>highlights</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>midtones</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>shadows</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>highlights and shadows</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>gently rising</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>falling</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Pipette</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>show all filters</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Edge filters</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometry filters</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Exposure filters</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Colour filters</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Smoothing filters</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Artistic filters</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>hide all filters</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>HDRPostProcessingDockWidget</source>
        <translation>&lt;h3&gt;Expert mode&lt;/h3&gt;&lt;p&gt;Edit the chain of tone mapping and post-processing filters step by step.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Add a tone-mapping method or a filter from the lists&apos; context menus.&lt;/li&gt;&lt;li&gt;Click a step to show its controls; the order of the steps shapes the result.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;You can save the changed chain as a preset of your own.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Tone-mapping operators: a double click or the context menu adds an operator to the chosen filters.</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Post-processing filters</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Filters for finishing: a double click adds a filter; the context menu shows and hides filter groups.</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Edge filters</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Geometry filters</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Exposure filters</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Colour filters</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Smoothing filters</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>Artistic filters</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>show all</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>hide all</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Greyscale conversion</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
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
        <translation>Hue that appears brightest in the grey picture.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>How strongly the chosen hue is brightened.</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Film type</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Film type applied to every preset.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Apply the film type before the chosen filters.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Apply the film type after the chosen filters.</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Chosen filters</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>The filters applied to the picture one after another. The tick switches a filter on and off; drag entries to change the order.</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>activate all chosen filters</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>switch on all filters up to the selected one</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>switch on only the selected filter</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>deactivate all chosen filters</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360 degree panorama mode</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>For 360° panoramas: filters continue across the left and right edges so that no seam appears.</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacity with which the filter&apos;s result is laid over the picture.</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>no parameters available</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation>Remove operator</translation>
    </message>
    <message>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation>Remove the operator &quot;%1&quot; from the list?</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Remove all operators</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Remove all operators from the list?</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;h3&gt;Combine presets&lt;/h3&gt;&lt;p&gt;Choose two presets: the combined preset runs the steps of the first and then those of the second. The result is shown on the right; &lt;b&gt;Combine&lt;/b&gt; asks for a name and saves it.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combine presets</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>The first preset of the combination; its steps run first.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Preview of preset A</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>The second preset; its steps follow those of A.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Preview of preset B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Preview of the combination: the steps of A followed by those of B</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combine</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Store the combination as a new preset</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Close without combining</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht angelegt werden: %1</source>
        <translation>The preset could not be created: %1</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden: %1</source>
        <translation>The preset could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden: %1</source>
        <translation>The preset could not be saved: %1</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Rename preset</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Enter a new name:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copy preset</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Enter a name:</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>copy</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Delete preset</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Do you really want to delete the preset &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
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
        <translation>&lt;h3&gt;Presets&lt;/h3&gt;&lt;p&gt;Each tile shows your HDR image with one preset of tone mapping and filters. Click a tile to apply it to the preview; in expert mode you can then change it in detail.&lt;/p&gt;&lt;p&gt;The small buttons of a tile copy, save, rename, delete or reset a preset.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Monochrom</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Artistic</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combine</translation>
    </message>
    <message>
        <source>tooltip Votreinstellungen kombinieren</source>
        <translation>Combine two presets into a new one</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Click the picture to apply this preset</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht angelegt werden: %1</source>
        <translation>The preset could not be created: %1</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gelöscht werden: %1</source>
        <translation>The preset could not be deleted: %1</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Imported presets:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Presets already present:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Incompatible presets:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Faulty presets:</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Import presets</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Preset import</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Export preset</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden: %1</source>
        <translation>The preset could not be saved: %1</translation>
    </message>
    <message>
        <source>Voreinstellung „%1“ (%2): der Schritt Operator_%3 nennt „%4“, keinen Post-Processing-Operator; er wird übergangen.</source>
        <translation>Preset “%1” (%2): step Operator_%3 names “%4”, which is no post-processing operator; the step is ignored.</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>die Kopie %1 der Voreinstellung „%2“ (Zeitstempel %3) passt zu keiner Voreinstellung der Galerie; sie wird übergangen</source>
        <translation>the copy %1 of the preset “%2” (time stamp %3) matches no preset of the gallery; it is ignored</translation>
    </message>
    <message>
        <source>die Kopie %1 der Voreinstellung „%2“ nennt im Schritt Operator_%3 den Filter „%4“, den es nicht gibt; der Schritt wird übergangen</source>
        <translation>the copy %1 of the preset “%2” names in step Operator_%3 the filter “%4”, which does not exist; the step is ignored</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>An error occurred: check the log or continue</translation>
    </message>
    <message>
        <source>Bitte die Hinweise lesen, dann fortfahren</source>
        <translation>Please read the notes, then continue</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>HDRRAWDevelopmentWindow VERSION_NORMAL</source>
        <translation>&lt;h3&gt;RAW development&lt;/h3&gt;&lt;p&gt;These steps prepare the shots before they are fused: removing hot pixels, optimising dark areas, white balance, noise reduction and conversion into a colour space. They are joined by aligning the shots, optimising the exposures and removing ghosts with a chosen strength.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>Colour space sRGB</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Colour space Adobe RGB</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>Colour space ProPhoto RGB</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB</source>
        <translation>Colour space Apple RGB</translation>
    </message>
    <message>
        <source>Colorspace Best RGB</source>
        <translation>Colour space Best RGB</translation>
    </message>
    <message>
        <source>Colorspace Wide Gamut RGB</source>
        <translation>Colour space Wide Gamut RGB</translation>
    </message>
    <message>
        <source>Colorspace Colormatch RGB</source>
        <translation>Colour space Colormatch RGB</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB</source>
        <translation>Colour space NTSC RGB</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB</source>
        <translation>Colour space PAL/SECAM RGB</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Candlelight</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Light bulb 60 watts</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Light bulb 100 watts</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Light bulb 200 watts</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Halogen lamp</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Fluorescent lamp</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Morning/evening sun</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Late morning/afternoon sun</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Midday sun</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>overcast sky</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Blue sky (shade)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>northern skylight</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>RAW development</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Colour space</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Converts every loaded image into the chosen colour space.</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>The colour space the images are converted into.</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>White balance</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Balances the colours of every loaded image to a light colour.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Light source of the shot; &quot;automatic&quot; measures the white in the picture.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Type the colour temperature in kelvin or pick it on the strip below.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Reduces the noise of every loaded image.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Strength of the noise reduction.</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>denoise dark images more strongly</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>The darker an image, the more strongly its noise is reduced.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>correct hot pixels</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Removes single overbright pixels of the sensor.</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Exposure optimisation</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimises the exposures of the series after loading.</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>optimise exposure</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Spreads the exposures evenly over the brightness range.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>optimise colours of dark areas</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Removes the colour cast of dark areas.</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Aligns the exposures of the series with each other after loading.</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>correct shift</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corrects a shift of the images against each other.</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>crop aligned images automatically</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Crops the series to the area that all shifted images cover.</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>correct motion/ shear/ rotation</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corrects motion, shear and rotation between the images.</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>correct micro details</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Corrects the smallest deviations between the images.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Precision</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Precision of the alignment.</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Search radius</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>How far the alignment searches for shifts.</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>use genetic algorithm</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Up to four alignment passes that improve step by step.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost removal</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Removes ghosts of moving subjects after loading.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>use local brightness levels</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Compares local instead of global brightness levels.</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Strength of the ghost removal.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Reset every setting to its default.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Close the window; the settings already apply.</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>add</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>There is not enough memory available.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>The file could not be loaded.</translation>
    </message>
    <message>
        <source>Bearbeitungsschritt wurde nicht ausgeführt</source>
        <translation>Processing step was not carried out</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Removing hot pixels</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimising dark areas</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calculating white balance</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calculating noise reduction</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>The image file could not be reloaded</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>The reloaded image file does not have the matching resolution</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>There is not enough memory available.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Critical error</translation>
    </message>
</context>
<context>
    <name>IProject</name>
    <message>
        <source>der Schlüssel %1 steht mehrmals in der Datei; es gilt der letzte Wert „%2“, die übrigen werden übergangen</source>
        <translation>the key %1 appears more than once in the file; the last value “%2” applies, the others are ignored</translation>
    </message>
    <message>
        <source>Projekt %1 nicht geladen: %2</source>
        <translation>Project %1 not loaded: %2</translation>
    </message>
    <message>
        <source>Projekt %1 nur teilweise geladen: %2</source>
        <translation>Project %1 loaded only in part: %2</translation>
    </message>
    <message>
        <source>Projekt %1: %2</source>
        <translation>Project %1: %2</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Tonemapping Fattal</source>
        <translation>Tone mapping Fattal</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTMfattal</source>
        <translation>Compresses the dynamic range through the picture&apos;s gradients: edges stay while large brightness differences are reduced.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>small</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>large</translation>
    </message>
    <message>
        <source>tooltip TM Radius</source>
        <translation>Size of the neighbourhood evaluated for each pixel.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensity</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>low</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>high</translation>
    </message>
    <message>
        <source>tooltip TM Intensität</source>
        <translation>How strongly the effect acts.</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Highlight compression</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>little</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>strong</translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation>How strongly bright areas are compressed.</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro detail</translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation>Contrast of large structures.</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro detail</translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation>Contrast of fine structures.</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masking</translation>
    </message>
    <message>
        <source>tooltip TM Maskierung</source>
        <translation>Curve that sets at which brightness the filter acts (bottom: not at all, top: fully).</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert</source>
        <translation>Tone mapping mean</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTMmeanlog</source>
        <translation>Relates every pixel to the logarithmic mean of its surroundings; natural-looking tonal compression.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Exponent</source>
        <translation>Tone mapping mean exponent</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTMmeanexp</source>
        <translation>Like the mean operator, but weights the surroundings exponentially; stronger local contrast.</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Tone mapping sigmoid</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTMsigmoid</source>
        <translation>Maps brightness relative to the surroundings through an S-curve; soft transitions in highlights and shadows.</translation>
    </message>
    <message>
        <source>Tonemapping Surreal</source>
        <translation>Tone mapping surreal</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTMmeandiff</source>
        <translation>Emphasises each pixel&apos;s difference from the mean of its surroundings; a pronounced, surreal HDR look.</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Edge enhancer</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelEnhance</source>
        <translation>Strengthens edges and detail within the chosen radius.</translation>
    </message>
    <message>
        <source>tooltip EN Kantenverstärker Radius</source>
        <translation>Size of the neighbourhood evaluated for each pixel.</translation>
    </message>
    <message>
        <source>tooltip EN Kantenverstärker Makrodetail</source>
        <translation>Contrast of large structures.</translation>
    </message>
    <message>
        <source>tooltip EN Kantenverstärker Mikrodetail</source>
        <translation>Contrast of fine structures.</translation>
    </message>
    <message>
        <source>tooltip EN Kantenverstärker Maskierung</source>
        <translation>Curve that sets at which brightness the filter acts (bottom: not at all, top: fully).</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Hue edge enhancer</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorEnhance</source>
        <translation>Strengthens edges and tints the strengthened detail with the chosen hue.</translation>
    </message>
    <message>
        <source>tooltip EN Farbton Kantenverstärker Radius</source>
        <translation>Size of the neighbourhood evaluated for each pixel.</translation>
    </message>
    <message>
        <source>tooltip EN Farbton Kantenverstärker Makrodetail</source>
        <translation>Contrast of large structures.</translation>
    </message>
    <message>
        <source>tooltip EN Farbton Kantenverstärker Mikrodetail</source>
        <translation>Contrast of fine structures.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>tooltip EN Farbton Kantenverstärker Farbton</source>
        <translation>Colour the filter uses; pick it on the colour wheel or with the pipette from the picture.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Sharpen</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelSharpen</source>
        <translation>Sharpens the picture&apos;s fine structures.</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>tooltip EN Schärfen Stärke</source>
        <translation>Strength of the effect.</translation>
    </message>
    <message>
        <source>tooltip EN Schärfen Maskierung</source>
        <translation>Curve that sets at which brightness the filter acts (bottom: not at all, top: fully).</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Denoise</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelDeNoiseAverage</source>
        <translation>Reduces noise by averaging neighbouring pixels.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>soft</translation>
    </message>
    <message>
        <source>tooltip EN Entrauschen Schärfe</source>
        <translation>How sharp or soft the result becomes.</translation>
    </message>
    <message>
        <source>tooltip EN Entrauschen Maskierung</source>
        <translation>Curve that sets at which brightness the filter acts (bottom: not at all, top: fully).</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Denoise (median)</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelDeNoiseMedian</source>
        <translation>Reduces noise and isolated outliers with a median filter.</translation>
    </message>
    <message>
        <source>tooltip EN Entrauschen (Median) Schärfe</source>
        <translation>How sharp or soft the result becomes.</translation>
    </message>
    <message>
        <source>tooltip EN Entrauschen (Median) Maskierung</source>
        <translation>Curve that sets at which brightness the filter acts (bottom: not at all, top: fully).</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Denoise sky</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelSkySmooth</source>
        <translation>Smooths areas close to the sky colour, such as a noisy sky, and leaves edges intact.</translation>
    </message>
    <message>
        <source>tooltip EN Himmel entrauschen Radius</source>
        <translation>Size of the neighbourhood evaluated for each pixel.</translation>
    </message>
    <message>
        <source>tooltip EN Himmel entrauschen Schärfe</source>
        <translation>How sharp or soft the result becomes.</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Sky colour</translation>
    </message>
    <message>
        <source>tooltip EN Himmel entrauschen Himmelfarbe</source>
        <translation>Colour of the sky whose noise is smoothed.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelRotate</source>
        <translation>Rotates the picture about the centre, twists it and zooms in.</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Winkel</source>
        <translation>Rotation angle of the picture.</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Twist</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Twist</source>
        <translation>Swirling twist towards the centre.</translation>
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
        <translation>Magnification that fills empty borders.</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zentrum</source>
        <translation>Centre of the effect in the picture.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Lens correction</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelLensCorrection</source>
        <translation>Corrects the barrel or pincushion distortion of a lens.</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Stärke</source>
        <translation>Strength of the effect.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Position</source>
        <translation>Place of the effect in the picture.</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelAirbag</source>
        <translation>Bulges the picture outwards around the chosen position.</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Distortion</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Verzerrung</source>
        <translation>Strength of the bulge.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation>Magnification that fills empty borders.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Position</source>
        <translation>Place of the effect in the picture.</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>automatic black/white point</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelautomaticbwpoint</source>
        <translation>Stretches the brightness so that the picture uses the full range from black to white.</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Brightness contrast gamma</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelBasicTools</source>
        <translation>Adjusts the picture&apos;s brightness, contrast and gamma.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>tooltip EX Helligkeit Kontrast Gamma Helligkeit</source>
        <translation>Brightens or darkens the picture.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>tooltip EX Helligkeit Kontrast Gamma Kontrast</source>
        <translation>Difference between bright and dark areas.</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Gamma correction</translation>
    </message>
    <message>
        <source>geringer</source>
        <translation>weaker</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>stronger</translation>
    </message>
    <message>
        <source>tooltip EX Helligkeit Kontrast Gamma Gamma Korrektur</source>
        <translation>Brightens or darkens the midtones; black and white stay.</translation>
    </message>
    <message>
        <source>tooltip EX Helligkeit Kontrast Gamma Maskierung</source>
        <translation>Curve that sets at which brightness the filter acts (bottom: not at all, top: fully).</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Adjust highlights/shadows</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelLightShadow</source>
        <translation>Clips highlights and shadows and brightens or darkens them separately.</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Clip highlights</translation>
    </message>
    <message>
        <source>50% grau</source>
        <translation>50% grey</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>white</translation>
    </message>
    <message>
        <source>tooltip EX Licht/Schatten anpassen Lichter abschneiden</source>
        <translation>Brightness from which pixels become white.</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Clip shadows</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>black</translation>
    </message>
    <message>
        <source>tooltip EX Licht/Schatten anpassen Schatten abschneiden</source>
        <translation>Brightness below which pixels become black.</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Adjust highlights</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>darker</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>brighter</translation>
    </message>
    <message>
        <source>tooltip EX Licht/Schatten anpassen Lichter anpassen</source>
        <translation>Brightens or darkens the highlights.</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Adjust shadows</translation>
    </message>
    <message>
        <source>tooltip EX Licht/Schatten anpassen Schatten anpassen</source>
        <translation>Brightens or darkens the shadows.</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>manual black/white point</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelmanualbwpoint</source>
        <translation>Sets the black and white point by hand; the values between are stretched.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Black point</translation>
    </message>
    <message>
        <source>tooltip EX manueller Schwarz/Weißpunkt Schwarzpunkt</source>
        <translation>Brightness that becomes black.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>White point</translation>
    </message>
    <message>
        <source>tooltip EX manueller Schwarz/Weißpunkt Weißpunkt</source>
        <translation>Brightness that becomes white.</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignetting</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelVignette</source>
        <translation>Darkens or brightens the picture&apos;s edges around the chosen centre.</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>dark</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>bright</translation>
    </message>
    <message>
        <source>tooltip EX Vignettierung Intensität</source>
        <translation>How strongly the effect acts.</translation>
    </message>
    <message>
        <source>tooltip EX Vignettierung Schärfe</source>
        <translation>How hard the vignette&apos;s transition is.</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>circle</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>picture</translation>
    </message>
    <message>
        <source>tooltip EX Vignettierung Seitenverhältnis</source>
        <translation>Shape of the vignette, from a circle to the picture&apos;s aspect ratio.</translation>
    </message>
    <message>
        <source>tooltip EX Vignettierung Position</source>
        <translation>Place of the effect in the picture.</translation>
    </message>
    <message>
        <source>tooltip EX Vignettierung Farbton</source>
        <translation>Colour of the vignette.</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Tone curve</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelGradationLagrange</source>
        <translation>Changes the brightness through a freely adjustable tone curve.</translation>
    </message>
    <message>
        <source>tooltip EX Gradationskurve Gradationskurve</source>
        <translation>Curve from the old (horizontal) to the new brightness (vertical).</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Greyscale conversion</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelGreyscale</source>
        <translation>Converts the picture to greyscale; the shares set how bright each colour range becomes.</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Red share</translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Rotanteil</source>
        <translation>Brightness of red areas in the grey picture.</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Yellow share</translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Gelbanteil</source>
        <translation>Brightness of yellow areas in the grey picture.</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Green share</translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Grünanteil</source>
        <translation>Brightness of green areas in the grey picture.</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Cyan share</translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Cyananteil</source>
        <translation>Brightness of cyan areas in the grey picture.</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Blue share</translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Blauanteil</source>
        <translation>Brightness of blue areas in the grey picture.</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Violet share</translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Violettanteil</source>
        <translation>Brightness of violet areas in the grey picture.</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Add grain</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelAddGrain</source>
        <translation>Adds film grain.</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip EX Körnung hinzufügen Körnung</source>
        <translation>Strength of the grain.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>tooltip EX Körnung hinzufügen Glättung</source>
        <translation>Size of the grains.</translation>
    </message>
    <message>
        <source>tooltip EX Körnung hinzufügen Maskierung</source>
        <translation>Curve that sets at which brightness the filter acts (bottom: not at all, top: fully).</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach bypass</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelBleachBypass</source>
        <translation>Imitates bleach bypass: more contrast, less colour.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>off</translation>
    </message>
    <message>
        <source>tooltip EX Bleach Bypass Stärke</source>
        <translation>Strength of the effect.</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Desaturation</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>colourful</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>colourless</translation>
    </message>
    <message>
        <source>tooltip EX Bleach Bypass Entfärbung</source>
        <translation>How strongly the colours are removed.</translation>
    </message>
    <message>
        <source>tooltip EX Bleach Bypass Maskierung</source>
        <translation>Curve that sets at which brightness the filter acts (bottom: not at all, top: fully).</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Veiling glare</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelVeilingGlare</source>
        <translation>Adds the veil of light that bright areas produce in a lens.</translation>
    </message>
    <message>
        <source>tooltip EX Veiling Glare Radius</source>
        <translation>Size of the neighbourhood evaluated for each pixel.</translation>
    </message>
    <message>
        <source>tooltip EX Veiling Glare Stärke</source>
        <translation>Strength of the effect.</translation>
    </message>
    <message>
        <source>tooltip EX Veiling Glare Maskierung</source>
        <translation>Curve that sets at which brightness the filter acts (bottom: not at all, top: fully).</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation>automatic local white balance</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelLocalWhitebalance</source>
        <translation>Removes colour casts automatically, area by area.</translation>
    </message>
    <message>
        <source>tooltip CO automatischer lokaler Weißabgleich Radius</source>
        <translation>Size of the neighbourhood evaluated for each pixel.</translation>
    </message>
    <message>
        <source>tooltip CO automatischer lokaler Weißabgleich Stärke</source>
        <translation>Strength of the effect.</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>correct chromatic aberration</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelChromaticAberration</source>
        <translation>Reduces coloured fringes along edges.</translation>
    </message>
    <message>
        <source>tooltip CO chromatische Aberrationen korrigieren Radius</source>
        <translation>Size of the neighbourhood evaluated for each pixel.</translation>
    </message>
    <message>
        <source>tooltip CO chromatische Aberrationen korrigieren Schärfe</source>
        <translation>How sharp or soft the result becomes.</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Colour vibrance</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorIntensity</source>
        <translation>Strengthens or weakens colour saturation.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Stärke</source>
        <translation>Strength of the effect.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Maskierung</source>
        <translation>Curve that sets at which brightness the filter acts (bottom: not at all, top: fully).</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Colour temperature</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorTemperature</source>
        <translation>Shifts the colours towards colder or warmer tones.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>cold</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>warm</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Temperatur</source>
        <translation>Colour temperature in kelvin.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Maskierung</source>
        <translation>Curve that sets at which brightness the filter acts (bottom: not at all, top: fully).</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>grey tint</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorTint</source>
        <translation>Bleaches the colours towards a greyish tone.</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Bleaching</translation>
    </message>
    <message>
        <source>tooltip CO graue Tinte Bleichung</source>
        <translation>How strongly the colours are bleached.</translation>
    </message>
    <message>
        <source>tooltip CO graue Tinte Maskierung</source>
        <translation>Curve that sets at which brightness the filter acts (bottom: not at all, top: fully).</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Hue saturation exposure</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHSL</source>
        <translation>Turns the hue and changes saturation and exposure.</translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation>turn left</translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation>turn right</translation>
    </message>
    <message>
        <source>tooltip CO Farbton Sättigung Belichtung Farbton</source>
        <translation>Colour the filter uses; pick it on the colour wheel or with the pipette from the picture.</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip CO Farbton Sättigung Belichtung Sättigung</source>
        <translation>Colour saturation.</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposure</translation>
    </message>
    <message>
        <source>tooltip CO Farbton Sättigung Belichtung Belichtung</source>
        <translation>Brightness of the colours.</translation>
    </message>
    <message>
        <source>tooltip CO Farbton Sättigung Belichtung Maskierung</source>
        <translation>Curve that sets at which brightness the filter acts (bottom: not at all, top: fully).</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Tint highlights/shadows</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorLightShadow</source>
        <translation>Strengthens the colour of highlights and shadows separately.</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Tint highlights</translation>
    </message>
    <message>
        <source>tooltip CO Licht/Schatten färben Lichter färben</source>
        <translation>Colourfulness of the highlights.</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Tint shadows</translation>
    </message>
    <message>
        <source>tooltip CO Licht/Schatten färben Schatten färben</source>
        <translation>Colourfulness of the shadows.</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negative</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelNegative</source>
        <translation>Inverts all colours.</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>manual white balance</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelWhitebalance</source>
        <translation>Removes a colour cast; pick a colour that should be neutral.</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>tooltip CO manueller Weißabgleich Farbe</source>
        <translation>Colour that should become neutral grey.</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Colour balance</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorBalance</source>
        <translation>Shifts the colours between opposite colours.</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-red</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Cyan-Rot</source>
        <translation>Shifts the colours between cyan and red.</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-green</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Magenta-Grün</source>
        <translation>Shifts the colours between magenta and green.</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Yellow-blue</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Gelb-Blau</source>
        <translation>Shifts the colours between yellow and blue.</translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation>Photo reflector</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelAddReflector</source>
        <translation>Lights the picture like a reflector with coloured light from the chosen position.</translation>
    </message>
    <message>
        <source>tooltip CO Foto-Reflektor Position</source>
        <translation>Place of the reflector.</translation>
    </message>
    <message>
        <source>tooltip CO Foto-Reflektor Farbe</source>
        <translation>Colour of the reflected light.</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Sepia toning</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelSepia</source>
        <translation>Tones the picture in a single chosen hue.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Tönung Maskierung</source>
        <translation>Curve that sets at which brightness the filter acts (bottom: not at all, top: fully).</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Tönung Farbton</source>
        <translation>Colour the filter uses; pick it on the colour wheel or with the pipette from the picture.</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Colour palette</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorPalette</source>
        <translation>Strengthens or weakens single colour ranges.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Rot</source>
        <translation>Strength of red tones.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Orange</source>
        <translation>Strength of orange tones.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Gelb</source>
        <translation>Strength of yellow tones.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Grün</source>
        <translation>Strength of green tones.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Sky blue</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Himmelblau</source>
        <translation>Strength of sky-blue tones.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Royal blue</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Königsblau</source>
        <translation>Strength of royal-blue tones.</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Lila</source>
        <translation>Strength of purple tones.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Magenta</source>
        <translation>Strength of magenta tones.</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Image glow</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelImageBloom</source>
        <translation>Lets bright areas glow softly into their surroundings.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Radius</source>
        <translation>Size of the neighbourhood evaluated for each pixel.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Stärke</source>
        <translation>Strength of the effect.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Temperatur</source>
        <translation>Colour temperature in kelvin.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Maskierung</source>
        <translation>Curve that sets at which brightness the filter acts (bottom: not at all, top: fully).</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>edge-preserving blur</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelImageSmooth</source>
        <translation>Blurs while keeping edges.</translation>
    </message>
    <message>
        <source>tooltip SM kantenerhaltende Weichzeichnung Radius</source>
        <translation>Size of the neighbourhood evaluated for each pixel.</translation>
    </message>
    <message>
        <source>tooltip SM kantenerhaltende Weichzeichnung Schärfe</source>
        <translation>How sharp or soft the result becomes.</translation>
    </message>
    <message>
        <source>tooltip SM kantenerhaltende Weichzeichnung Maskierung</source>
        <translation>Curve that sets at which brightness the filter acts (bottom: not at all, top: fully).</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Hue blur</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorSmooth</source>
        <translation>Blurs areas close to the chosen hue.</translation>
    </message>
    <message>
        <source>tooltip SM Farbton Weichzeichnung Radius</source>
        <translation>Size of the neighbourhood evaluated for each pixel.</translation>
    </message>
    <message>
        <source>tooltip SM Farbton Weichzeichnung Schärfe</source>
        <translation>How sharp or soft the result becomes.</translation>
    </message>
    <message>
        <source>tooltip SM Farbton Weichzeichnung Farbton</source>
        <translation>Colour the filter uses; pick it on the colour wheel or with the pipette from the picture.</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelFocus</source>
        <translation>Blurs the picture outside a sharp area around the centre.</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Weichzeichnung</source>
        <translation>Strength of the blur outside the sharp area.</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Radius</source>
        <translation>Size of the sharp area around the centre.</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Zentrum</source>
        <translation>Centre of the effect in the picture.</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation>Wax picture</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelWaxPaint</source>
        <translation>Makes the picture look moulded from wax.</translation>
    </message>
    <message>
        <source>tooltip AR Wachsbild Radius</source>
        <translation>Size of the neighbourhood evaluated for each pixel.</translation>
    </message>
    <message>
        <source>tooltip AR Wachsbild Schärfe</source>
        <translation>How sharp or soft the result becomes.</translation>
    </message>
    <message>
        <source>tooltip AR Wachsbild Position</source>
        <translation>Direction from which the light falls on the wax.</translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation>Comic style</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelComicPaint</source>
        <translation>Draws the picture in comic style with outlines and few colour levels.</translation>
    </message>
    <message>
        <source>tooltip AR Comic-Stil Radius</source>
        <translation>Size of the neighbourhood evaluated for each pixel.</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>narrow</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>tooltip AR Comic-Stil Linienstärke</source>
        <translation>Width of the drawn lines.</translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation>Solarisation</translation>
    </message>
    <message>
        <source>tooltip AR Comic-Stil Solarisierung</source>
        <translation>Inversion of bright tones.</translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>few</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>all</translation>
    </message>
    <message>
        <source>tooltip AR Comic-Stil Abstufungen</source>
        <translation>Number of colour levels.</translation>
    </message>
    <message>
        <source>tooltip AR Comic-Stil Farbe</source>
        <translation>Colour of the outlines.</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Pencil drawing</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelPencilPaint</source>
        <translation>Turns the picture into a pencil drawing.</translation>
    </message>
    <message>
        <source>tooltip AR Bleistiftzeichnung Linienstärke</source>
        <translation>Width of the drawn lines.</translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation>Line hardness</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>tooltip AR Bleistiftzeichnung Linienhärte</source>
        <translation>Hardness of the drawn lines.</translation>
    </message>
    <message>
        <source>tooltip AR Bleistiftzeichnung Maskierung</source>
        <translation>Curve that sets at which brightness the filter acts (bottom: not at all, top: fully).</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt shift</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTiltShift</source>
        <translation>Blurs the picture outside a band so that it looks like a miniature model.</translation>
    </message>
    <message>
        <source>tooltip AR Tilt Shift Radius</source>
        <translation>Size of the neighbourhood evaluated for each pixel.</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>tooltip AR Tilt Shift Breite</source>
        <translation>Width of the sharp band.</translation>
    </message>
    <message>
        <source>tooltip AR Tilt Shift Farbe</source>
        <translation>Colour saturation of the result.</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Focus line</translation>
    </message>
    <message>
        <source>tooltip AR Tilt Shift Schärfegrenze</source>
        <translation>Line along which the picture stays sharp.</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Posterize</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelPosterize</source>
        <translation>Reduces the number of colour levels.</translation>
    </message>
    <message>
        <source>tooltip AR Posterize Abstufungen</source>
        <translation>Number of colour levels.</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Under water</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelUnderWater</source>
        <translation>Colours the picture as if taken under water.</translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation>Water depth</translation>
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
        <translation>Depth in metres the water imitates.</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Wave distort</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelWaveDistort</source>
        <translation>Distorts the picture with waves.</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation>horizontal frequency</translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort horizontal Frequenz</source>
        <translation>Number of waves horizontally.</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>vertical frequency</translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort vertikal Frequenz</source>
        <translation>Number of waves vertically.</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>horizontal amplitude</translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort horizontal Amplitude</source>
        <translation>Height of the waves horizontally.</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>vertical amplitude</translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort vertikal Amplitude</source>
        <translation>Height of the waves vertically.</translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort Zoom</source>
        <translation>Magnification that fills empty borders.</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation>Wave reflection</translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort Wellenreflektion</source>
        <translation>Curve that controls the waves&apos; strength by brightness.</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelBorder</source>
        <translation>Adds a frame with round or square corners.</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Rounding</translation>
    </message>
    <message>
        <source>eckig</source>
        <translation>square</translation>
    </message>
    <message>
        <source>rund</source>
        <translation>round</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Rundung</source>
        <translation>Rounding of the frame&apos;s corners.</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Breite</source>
        <translation>Width of the frame.</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Border colour</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Randfarbe</source>
        <translation>Colour of the frame.</translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation>Sin City</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelSinCity</source>
        <translation>Turns the picture black and white and keeps only colours close to the chosen hue.</translation>
    </message>
    <message>
        <source>tooltip AR Sin City Gradationskurve</source>
        <translation>Curve from the old (horizontal) to the new brightness (vertical).</translation>
    </message>
    <message>
        <source>tooltip AR Sin City Farbton</source>
        <translation>Colour the filter uses; pick it on the colour wheel or with the pipette from the picture.</translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation>Sin City inverse</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelInvSinCity</source>
        <translation>Turns colours close to the chosen hue black and white and keeps all others.</translation>
    </message>
    <message>
        <source>tooltip AR Sin City Invers Gradationskurve</source>
        <translation>Curve from the old (horizontal) to the new brightness (vertical).</translation>
    </message>
    <message>
        <source>tooltip AR Sin City Invers Farbton</source>
        <translation>Colour the filter uses; pick it on the colour wheel or with the pipette from the picture.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>How the filter&apos;s result is blended with the picture.</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Ausgewogen</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>Sanft</source>
        <translation>Gentle</translation>
    </message>
    <message>
        <source>Lebendig</source>
        <translation>Vivid</translation>
    </message>
    <message>
        <source>Hell und klar</source>
        <translation>Bright and clear</translation>
    </message>
    <message>
        <source>Warmes Licht</source>
        <translation>Warm light</translation>
    </message>
    <message>
        <source>Grunge</source>
        <translation>Grunge</translation>
    </message>
    <message>
        <source>Traumwelt</source>
        <translation>Dreamworld</translation>
    </message>
    <message>
        <source>Gemalt</source>
        <translation>Painted</translation>
    </message>
    <message>
        <source>Drama</source>
        <translation>Drama</translation>
    </message>
    <message>
        <source>Neonnacht</source>
        <translation>Neon night</translation>
    </message>
    <message>
        <source>Klarer Himmel</source>
        <translation>Clear sky</translation>
    </message>
    <message>
        <source>Goldene Stunde</source>
        <translation>Golden hour</translation>
    </message>
    <message>
        <source>Weite und Tiefe</source>
        <translation>Width and depth</translation>
    </message>
    <message>
        <source>Sattes Grün</source>
        <translation>Lush green</translation>
    </message>
    <message>
        <source>Dunst</source>
        <translation>Haze</translation>
    </message>
    <message>
        <source>Klare Linien</source>
        <translation>Clean lines</translation>
    </message>
    <message>
        <source>Innenraum</source>
        <translation>Interior</translation>
    </message>
    <message>
        <source>Fassade</source>
        <translation>Facade</translation>
    </message>
    <message>
        <source>Kühler Beton</source>
        <translation>Cool concrete</translation>
    </message>
    <message>
        <source>Stadt bei Nacht</source>
        <translation>City at night</translation>
    </message>
    <message>
        <source>Klassisch</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Harter Kontrast</source>
        <translation>Hard contrast</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Silberdruck</source>
        <translation>Silver print</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrared</translation>
    </message>
    <message>
        <source>Comic</source>
        <translation>Comic</translation>
    </message>
    <message>
        <source>Bleistift</source>
        <translation>Pencil</translation>
    </message>
    <message>
        <source>Miniatur</source>
        <translation>Miniature</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach bypass</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation>Wax picture</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>user</source>
        <translation>User</translation>
    </message>
    <message>
        <source>natural</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>architecture</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>monochrome</source>
        <translation>Monochrome</translation>
    </message>
    <message>
        <source>artistic</source>
        <translation>Artistic</translation>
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
        <translation>Loading</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Loading images</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Preparing images</translation>
    </message>
    <message>
        <source>HDR Erzeugung</source>
        <translation>Creating HDR</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Saving image</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporting exposure series</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Aligning images</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Optimising exposure</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Ghost removal</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Saving project</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Loading project</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Batch processing</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialising system</translation>
    </message>
    <message>
        <source>Prüfe OpenCL</source>
        <translation>Checking OpenCL</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>activate</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>deactivate</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>activate all</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>activate up to here</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>activate only this one</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>deactivate all</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>copy</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>reset</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>to the top</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>to the bottom</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>remove</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>remove all</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>reset</translation>
    </message>
</context>
</TS>
