<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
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
        <translation>Die geladene Bilddatei hat nicht die passende Auflösung.</translation>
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
        <source>Speichere Projektdatei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation type="unfinished">Dateifehler:</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Projekt konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>konnte nicht gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Masterbelichtung des Projekts war ungültig; sie wurde neu gewählt: %1</source>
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
    <message>
        <source>Projekt geladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erwartet wird eine ganze Zahl von %1 bis %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>der Schlüssel %1 hat den Wert „%2“; %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>der Schlüssel %1 fehlt; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erwartet wird eine Zahl von %1 bis %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Schlüssel ExposureSeries/Width und ExposureSeries/Height geben %1 × %2 Bildpunkte an; erwartet werden höchstens %3 Bildpunkte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>der Schlüssel ExposureSeries/Size hat den Wert %1; nur die ersten %2 Belichtungen werden geladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Gruppe %1 liegt hinter ExposureSeries/Size %2 und wird übergangen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Gruppe %1 fehlt (ExposureSeries/Size ist %2); die Belichtung erhält Standardwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle %1 Belichtungen haben den Schlüssel Synthetic = true; erwartet wird mindestens eine geladene Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Bilddatei %1 fehlt oder ist beschädigt; erwartet werden %2 Bytes, wie ExposureSeries/Width und ExposureSeries/Height sie verlangen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein Arbeitsspeicher für %1 Belichtungen zu %2 × %3 Bildpunkten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Datei %1 beginnt wie komprimierte Daten, ist aber keine; diese Angabe wird übergangen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Datei %1 wird übergangen: sie ergänzt nur ein komprimiertes Bild, %2 ist aber unkomprimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht lesbar und übergangen: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild ist verlustbehaftet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bilddaten ab Zeile %1 von %2 fehlen oder sind beschädigt; das Bild wird mit den lesbaren Daten geladen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bilddaten sind unvollständig oder beschädigt (%1); das Bild wird mit den lesbaren Daten geladen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild enthält keinen gültigen Farbwert (nur NaN) und erscheint schwarz.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPostProcessing</name>
    <message>
        <source>Schritt nicht ausgeführt: %1 ist kein Post-Processing-Operator.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über Brivanto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About copyright text &amp; links</source>
        <translation>© 2026 die Entwickler von Brivanto&lt;/H4&gt;&lt;p&gt;Brivanto fügt Belichtungsreihen zu HDR-Bildern zusammen und vollendet sie mit Tonemapping und Filtern.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Danksagung</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>&lt;p&gt;Brivanto baut auf diesen Bibliotheken auf:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt 6, das Anwendungsgerüst&lt;/li&gt;&lt;li&gt;FreeImage 3.18, Bilddateien, Kamera-RAW-Dateien und Metadaten&lt;/li&gt;&lt;li&gt;Der OpenCL-ICD-Lader&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;Qt wird unter der GNU Lesser General Public License, Version 3, verwendet.&lt;/p&gt;&lt;p&gt;This software uses the FreeImage open source image library. See http://freeimage.sourceforge.net for details. FreeImage is used under the FreeImage Public License, version 1.0.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Fenster schließen</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe</source>
        <translation>Im Ordner gefundene Belichtungsreihe. Anhaken, um sie in die Stapelverarbeitung aufzunehmen; Rechtsklick für mehr.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe Browser</source>
        <translation>Im Ordner gefundene Belichtungsreihe. Rechtsklick, um sie als Projekt zu öffnen.</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Berechnung</source>
        <translation>HDR Berechnung</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>Belichtungsreihe konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post Processing</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für das Post Processing.</source>
        <translation>Nicht genug Arbeitsspeicher für das Post Processing.</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>abgeschlossen</source>
        <translation>abgeschlossen</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>geschätzte Restzeit</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>Sekunde</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Speichere</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>HDRBatchWindow Infotext</source>
        <translation>&lt;h3&gt;Stapelverarbeitung&lt;/h3&gt;&lt;p&gt;Wählen Sie einen Quellordner: Brivanto fasst seine Bilder nach Aufnahmezeit zu Belichtungsreihen zusammen. Legen Sie die Voreinstellungen, den Zielordner und das Dateiformat fest und starten Sie die Verarbeitung; jede aktive Reihe wird ohne weitere Rückfragen zu einem Ergebnisbild.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext</source>
        <translation>&lt;h3&gt;Reihen-Browser&lt;/h3&gt;&lt;p&gt;Der Browser zeigt die Belichtungsreihen, die Brivanto in einem Ordner gefunden hat. Über das Kontextmenü einer Reihe öffnen Sie sie als Projekt und bearbeiten sie wie eine geladene Reihe.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Den Ordner wählen, dessen Bilder zu Belichtungsreihen gruppiert werden.</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-Bilder Gruppierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-Bilder Gruppierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-Bilder Gruppierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5-Bilder Gruppierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6-Bilder Gruppierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7-Bilder Gruppierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8-Bilder Gruppierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9-Bilder Gruppierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Auch die Unterordner des Quellordners durchsuchen.</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Den Ordner wählen, in den die Ergebnisse geschrieben werden.</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Die Dateien jeder Belichtungsreihe in einen eigenen Ordner verschieben.</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>Die HDR-Voreinstellung, mit der jede Belichtungsreihe fusioniert wird.</translation>
    </message>
    <message>
        <source>PP Voreinstellung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Die Post-Processing-Voreinstellung, die auf jedes Ergebnis angewandt wird.</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360-Grad-Panoramamodus</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Für 360°-Panoramen: Filter setzen am linken Rand auf dem rechten fort, so dass keine Naht entsteht.</translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>Die im Quellordner gefundenen Belichtungsreihen, die neuesten oben.</translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation>Alle Reihen aktivieren</translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation>Jede Belichtungsreihe in die Verarbeitung aufnehmen.</translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Alle Reihen deaktivieren</translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation>Jede Belichtungsreihe von der Verarbeitung ausschließen.</translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>1-Bild-Reihen entfernen</translation>
    </message>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation>Jede Belichtungsreihe entfernen, die nur ein Bild enthält.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Stapelverarbeitung schließen</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation type="unfinished">Warnung</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Die Dateisortierung der Stapelverarbeitung wurde eingeschaltet.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished">Ok</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation>Ordner wird nach Belichtungsreihen durchsucht...</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>starte...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Stapelverarbeitung wird gestartet</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Wird abgebrochen</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDRExposureDockWidget</source>
        <translation>&lt;h3&gt;Belichtungsreihe&lt;/h3&gt;&lt;p&gt;Jede Aufnahme der Reihe hat hier ein eigenes Feld mit Vorschau und Gewichtskarte. Die Hauptaufnahme ist mit &lt;b&gt;Master&lt;/b&gt; markiert.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Das Häkchen nimmt eine Aufnahme in das HDR-Bild auf oder lässt sie weg.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Globales Gewicht&lt;/b&gt; bestimmt, wie stark die Aufnahme insgesamt eingeht.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Belichtungswert&lt;/b&gt; macht eine Aufnahme dunkler oder heller.&lt;/li&gt;&lt;li&gt;Mit &lt;b&gt;synthetisches Bild hinzufügen&lt;/b&gt; entsteht eine zusätzliche, rechnerisch belichtete Aufnahme.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Die Gewichtsvorgaben oben setzen alle Gewichte auf einmal.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Nach Luminanz</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Nach Deckungsgleichheit</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Nach Luminanz und Deckungsgleichheit</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Gewichtungsvorgaben</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Setzt die globalen Gewichte aller Belichtungen auf einmal</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Diese Belichtung in die HDR-Berechnung aufnehmen oder weglassen</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Belichtungsreihe mit %n Bild</numerusform>
            <numerusform>Belichtungsreihe mit %n Bildern</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Die Belichtung in der Vorschau zeigen (noch einmal klicken: das HDR-Ergebnis)</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Das Gewichtungsbild der Belichtung zeigen (noch einmal klicken: das HDR-Ergebnis)</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsfarbe</source>
        <translation>Farbe, in der das Gewichtungsbild beim Bemalen gezeigt wird</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Die Belichtung aus dem Masterbild berechnen statt aus ihrer Datei</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Wie stark die Belichtung insgesamt in das HDR-Bild eingeht</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Belichtet die Belichtung dunkler oder heller nach</translation>
    </message>
    <message>
        <source>synthetisches Bild hinzufügen</source>
        <translation type="unfinished"></translation>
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
        <translation>Luminanzkurve anzeigen</translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Rotkanal anzeigen</translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Grünkanal anzeigen</translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Blaukanal anzeigen</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Kumulatives Histogramm: jede Spalte summiert alle dunkleren Werte</translation>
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
        <translation>Ausrichten: Verschiebung</translation>
    </message>
    <message>
        <source>Align Detail</source>
        <translation>Ausrichten: Details</translation>
    </message>
    <message>
        <source>m_pWeightZeroButton</source>
        <translation>Bild ohne Gewichtsfarben zeigen</translation>
    </message>
    <message>
        <source>Weight blending</source>
        <translation>Gewichtsüberblendung</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>full</source>
        <translation>voll</translation>
    </message>
    <message>
        <source>m_pWeightSlider</source>
        <translation>Wie stark die Gewichtskarten in ihren Farben über das Bild gelegt werden</translation>
    </message>
    <message>
        <source>m_pWeightFullButton</source>
        <translation>Gewichtsfarben in voller Stärke zeigen</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Brivanto Start</source>
        <translation>&lt;h2&gt;Willkommen bei Brivanto&lt;/h2&gt;&lt;p&gt;Brivanto fügt eine Belichtungsreihe zu einem HDR-Bild zusammen und bearbeitet es anschließend mit Tonemapping und Filtern.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Belichtungsreihe laden&lt;/b&gt;: bis zu 18 Aufnahmen desselben Motivs mit verschiedenen Belichtungen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Einzelbild laden&lt;/b&gt;: ein Foto, zu dem Brivanto künstliche Belichtungen erzeugt.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Projekt öffnen&lt;/b&gt;: eine gespeicherte Arbeit fortsetzen.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Bilder, Ordner und Projektdateien können auch auf das Fenster gezogen werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelbild laden...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe laden...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewichtungsmaps bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW-Entwicklung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brivanto Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Über Brivanto...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichenutensilien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brivanto Projektdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>https://brivanto.example/</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe laden</source>
        <translation type="unfinished">Belichtungsreihe laden</translation>
    </message>
    <message>
        <source>Einzelbild laden</source>
        <translation>Einzelbild laden</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MeinBild</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Ergebnisbild speichern</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Preview-Modus! Neu berechnen für SendTo?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Preview-Modus! Neu berechnen?</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Speichern wird vorbereitet.</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Belichtungsreihe wird exportiert.</translation>
    </message>
    <message>
        <source>App konnte nicht gestartet werden.</source>
        <translation>App konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Dateifehler:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Speichern erfolgreich</translation>
    </message>
    <message>
        <source>hat keine bekannte Dateiendung (.tif, .jpg, .tiff, .png, .hdr, .exr, .tif32, .pfm) und wurde nicht gespeichert.</source>
        <translation>hat keine bekannte Dateiendung (.tif, .jpg, .tiff, .png, .hdr, .exr, .tif32, .pfm) und wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>wird als 8-Bit .tif gespeichert.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>wird als 8-Bit .jpg gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>wird als 16-Bit .tiff gespeichert.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>wird als 16-Bit .png gespeichert.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>wird als HDR .hdr gespeichert.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>wird als OpenEXR .exr gespeichert.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>wird als 32-Bit .tif32 gespeichert.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>wird als 32-Bit .pfm gespeichert.</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paintColorRedAct</source>
        <translation>Gewichtungsfarbe Rot malen</translation>
    </message>
    <message>
        <source>paintColorGreenAct</source>
        <translation>Gewichtungsfarbe Grün malen</translation>
    </message>
    <message>
        <source>paintColorBlueAct</source>
        <translation>Gewichtungsfarbe Blau malen</translation>
    </message>
    <message>
        <source>paintBrushAct</source>
        <translation>Pinsel: Gewicht erhöhen</translation>
    </message>
    <message>
        <source>paintSoftenAct</source>
        <translation>Weichzeichner: Gewichte glätten</translation>
    </message>
    <message>
        <source>paintFlatAct</source>
        <translation>Glätter: gemalte Gewichte entfernen</translation>
    </message>
    <message>
        <source>paintStampAct</source>
        <translation>Stempel: auf alle Bilder anwenden</translation>
    </message>
    <message>
        <source>paintEraseAct</source>
        <translation>Radierer: Gewicht verringern</translation>
    </message>
    <message>
        <source>paintSizeSmallAct</source>
        <translation>Pinselgröße klein</translation>
    </message>
    <message>
        <source>paintSizeSmallMediumAct</source>
        <translation>Pinselgröße klein bis mittel</translation>
    </message>
    <message>
        <source>paintSizeMediumAct</source>
        <translation>Pinselgröße mittel</translation>
    </message>
    <message>
        <source>paintSizeMediumLargeAct</source>
        <translation>Pinselgröße mittel bis groß</translation>
    </message>
    <message>
        <source>paintSizeLargeAct</source>
        <translation>Pinselgröße groß</translation>
    </message>
    <message>
        <source>paintFullDeGhostAct</source>
        <translation>Automatische Geisterbildkorrektur für alle Gewichte</translation>
    </message>
    <message>
        <source>paintFullEraseAct</source>
        <translation>Alle gemalten Gewichte löschen</translation>
    </message>
    <message>
        <source>Weightmaps löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MeinProjekt</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt konnte nicht geladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische Geisterbildkorrektur ersetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Post-Processing gewählt: es wurde nichts gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Projekt wurde nur teilweise geladen. Beim Speichern wird nach einem neuen Namen gefragt; die Projektdateien bleiben unverändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Hilfe konnte nicht geöffnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Homepage konnte nicht geöffnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDROperatorDockWidget</source>
        <translation>&lt;h3&gt;HDR Algorithmen&lt;/h3&gt;&lt;p&gt;Hier wählen Sie das Verfahren, mit dem die Aufnahmen gewichtet und zu einem HDR-Bild verschmolzen werden, und stellen seine Regler ein.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Die &lt;b&gt;HDR Presets&lt;/b&gt; geben bewährte Kombinationen aus Verfahren und Reglerwerten vor.&lt;/li&gt;&lt;li&gt;Die &lt;b&gt;Glättung&lt;/b&gt; bestimmt, wie weich die Gewichtskarten ineinander übergehen.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Im Echtzeitmodus wird jede Änderung sofort berechnet, sonst nach einem Klick auf die Aktualisieren-Schaltfläche der Vorschau.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDR Preset custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropie – scharf</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropie – normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropie – weich</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropie – sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Luminanz Distanz – scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Luminanz Distanz – normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Luminanz Distanz – weich</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Luminanz Distanz – sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Farbmix – scharf</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Farbmix – weich</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Farbmix – sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Luminanz Entropie – scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Luminanz Entropie – weich</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Luminanz Entropie – sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminanz RGB – scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminanz RGB – weich</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminanz RGB – sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>lineare Luminanz – scharf</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>lineare Luminanz – weich</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>lineare Luminanz – sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>logarithmische Luminanz – scharf</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>logarithmische Luminanz – weich</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>logarithmische Luminanz – sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>quadrische Luminanz – scharf</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>quadrische Luminanz – weich</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>quadrische Luminanz – sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Farbsättigung – scharf</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Farbsättigung – weich</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Farbsättigung – sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>absolute Distanz – scharf</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>absolute Distanz – normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>absolute Distanz – weich</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>absolute Distanz – sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Focus Stacking RGB – scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Focus Stacking RGB – weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Focus Stacking RGB – sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Focus Stacking Varianz – scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Focus Stacking Varianz – weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Focus Stacking Varianz – sehr weich</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>HDR-Voreinstellungen</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Fertige Einstellungen für Verfahren und Regler</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Glättung der Gewichtungsbilder in vier Stufen</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>individuell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminanz Distanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbmix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminanz Entropie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminanz RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lineare Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>logarithmische Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quadrische Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbsättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>absolute Distanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Stacking RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Stacking Varianz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Größe der Nachbarschaft, die das Verfahren um jedes Pixel betrachtet</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Verringert helle und dunkle Säume an Kontrastkanten</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Entrauscht das fusionierte HDR-Bild</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Bevorzugt die dunklen (Nacht) oder die hellen (Tag) Bereiche der Belichtungen</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Glättet die Gewichtungsbilder: weich gibt sanfte Übergänge, hart mehr lokalen Kontrast</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRaverage</source>
        <translation>Gewichtet jede Belichtung nach ihrer Helligkeit: ruhig und natürlich</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelFastHDRentropy</source>
        <translation>Bevorzugt Bereiche mit viel Zeichnung (Entropie)</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelFastHDRdistance</source>
        <translation>Bevorzugt Pixel, deren Luminanz sich von ihrer Umgebung abhebt</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelFastHDRrgrbgb</source>
        <translation>Bevorzugt Pixel mit kräftigen Unterschieden zwischen den Farbkanälen</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRlumentropy</source>
        <translation>Entropie der Luminanz in der Nachbarschaft jedes Pixels</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRlumrgb</source>
        <translation>Luminanz- und Farbkontrast in der Nachbarschaft jedes Pixels</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRlinear</source>
        <translation>Lineare Gewichtung der Luminanz in der Nachbarschaft</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRloglinear</source>
        <translation>Logarithmische Gewichtung der Luminanz in der Nachbarschaft</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRquadriclinear</source>
        <translation>Quadrische Gewichtung der Luminanz in der Nachbarschaft</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRsatlig</source>
        <translation>Bevorzugt gesättigte Farben bei mittlerer Helligkeit</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelFastHDRabsdist</source>
        <translation>Absoluter Abstand der Luminanz zu ihrer Umgebung</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRfocusstackrgb</source>
        <translation>Fokus-Stapelung nach Farbkontrast</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRfocusstackvar</source>
        <translation>Fokus-Stapelung nach Varianz</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>HDROptionsWindow Programm MAC</source>
        <translation>&lt;h3&gt;Programm&lt;/h3&gt;&lt;p&gt;Legen Sie fest, in welchen Ordnern die Dialoge für Belichtungsreihen, Einzelbilder und Ergebnisse beginnen, und wählen Sie die Sprache der Oberfläche. Eine neue Sprache gilt ab dem nächsten Programmstart.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung</source>
        <translation>&lt;h3&gt;Berechnung&lt;/h3&gt;&lt;p&gt;Einstellungen der Berechnung: Qualität und Abtastrate der Nachbarschaftskerne mit einer Vorschau ihrer Form, die Glättung der Gewichtskarten, die Belichtungskurve, die Verfeinerungsdurchgänge des Tonemappings und die Anteile von Rot, Grün und Blau an der Helligkeit eines Pixels.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English US</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Einstellungen übernehmen und Fenster schließen</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Änderungen verwerfen und Fenster schließen</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Einstellungen übernehmen, Fenster bleibt offen</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Ordner, in dem die Dialoge für Projekte beginnen. Leer lassen, um keinen Standardordner zu verwenden.</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Ordner, in dem der Dialog zum Laden von Belichtungsreihen beginnt.</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Ordner, in dem der Dialog zum Laden von Einzelbildern beginnt.</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Ordner, in dem der Dialog zum Speichern von Ergebnisbildern beginnt.</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Bildbearbeiter 2</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Bildbearbeiter 3</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Bildbearbeiter 4</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Bildbearbeitung, an die Ergebnisse gesendet werden: eine ausführbare Datei oder die Kennung einer Desktop-Datei (zum Beispiel gimp.desktop).</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma, mit dem Fließkomma-Bilder (HDR, EXR, PFM, 32-Bit-TIFF) gelesen und geschrieben werden.</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Wie stark die Bilddaten eines Projekts komprimiert werden.</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Previewgröße</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Größe der Vorschaubilder in Megapixeln.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maximal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Qualität der Nachbarschaftsberechnungen: höhere Werte sind genauer und langsamer.</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>groß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Form des Berechnungskerns, vom Stern bis zum Quadrat.</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Der Berechnungskern in der gewählten Qualität und Form.</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ultra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Niedrige Abtastrate: am schnellsten.</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate normal</source>
        <translation>Normale Abtastrate.</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate high</source>
        <translation>Hohe Abtastrate: feiner, langsamer.</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate ultra</source>
        <translation>Höchste Abtastrate: am feinsten, am langsamsten.</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Wie die Gewichtskarten geglättet werden.</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Kurve, mit der die Belichtungen optimiert werden, von dunkel bis hell.</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>Die Belichtungskurve.</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Anzahl der Verfeinerungsdurchgänge des Tonemappings.</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Anteile von Rot, Grün und Blau an der Helligkeit eines Pixels.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Anteil von Rot; die anderen beiden folgen, sodass alle drei 100 % ergeben.</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Anteil von Grün; die anderen beiden folgen, sodass alle drei 100 % ergeben.</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Anteil von Blau; die anderen beiden folgen, sodass alle drei 100 % ergeben.</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Die Farben vor der Umwandlung.</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Die Helligkeit, die die gewählten Anteile diesen Farben geben.</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>eSplGradation custom</source>
        <translation>benutzerdefiniert</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>überbelichtet</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>unterbelichtet</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>komprimieren</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>spreizen</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>stark komprimieren</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>überspreizen</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>benutzerdefiniert</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>überall</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Mitteltöne</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Lichter und Schatten</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>sanft ansteigend</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>abfallend</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>alle Filter anzeigen</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Kantenfilter</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Geometriefilter</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Belichtungsfilter</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Glättungsfilter</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>künstlerische Filter</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>alle Filter ausblenden</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>HDRPostProcessingDockWidget</source>
        <translation>&lt;h3&gt;Expertenmodus&lt;/h3&gt;&lt;p&gt;Hier bearbeiten Sie die Kette aus Tonemapping und Post-Processing-Filtern Schritt für Schritt.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Fügen Sie ein Tonemapping-Verfahren oder einen Filter über das Kontextmenü der Listen hinzu.&lt;/li&gt;&lt;li&gt;Ein Klick auf einen Schritt zeigt seine Regler; die Reihenfolge der Schritte bestimmt das Ergebnis.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Die geänderte Kette kann als eigene Voreinstellung gespeichert werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Tonemapping-Operatoren: Doppelklick oder Kontextmenü fügt einen Operator zu den gewählten Filtern hinzu.</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Filter zum Nachbearbeiten: Doppelklick fügt einen Filter hinzu; das Kontextmenü blendet Filtergruppen ein und aus.</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-180°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Farbton, der im Graubild am hellsten erscheint.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Wie stark der gewählte Farbton aufgehellt wird.</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Filmtyp, der auf alle Voreinstellungen angewendet wird.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Filmtyp vor den gewählten Filtern anwenden.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Filmtyp nach den gewählten Filtern anwenden.</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Die Filter, die nacheinander auf das Bild angewendet werden. Das Häkchen schaltet einen Filter ein und aus; ziehen Sie Einträge, um die Reihenfolge zu ändern.</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>360-Grad-Panoramamodus</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Für 360°-Panoramen: Filter setzen am linken Rand auf dem rechten fort, so dass keine Naht entsteht.</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Deckkraft, mit der das Ergebnis des Filters über das Bild gelegt wird.</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished">Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished">Nein</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;h3&gt;Voreinstellungen kombinieren&lt;/h3&gt;&lt;p&gt;Wählen Sie zwei Voreinstellungen: Die kombinierte Voreinstellung führt zuerst die Schritte der ersten und danach die der zweiten aus. Das Ergebnis sehen Sie rechts; mit &lt;b&gt;Kombinieren&lt;/b&gt; geben Sie ihm einen Namen und speichern es.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Erste Voreinstellung der Kombination; ihre Schritte laufen zuerst.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Vorschau der Voreinstellung A</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Zweite Voreinstellung; ihre Schritte folgen denen von A.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Vorschau der Voreinstellung B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Vorschau der Kombination: die Schritte von A, gefolgt von denen von B</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht angelegt werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Voreinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished">Ok</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished">Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished">Nein</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>HDRPresetsDockWidget</source>
        <translation>&lt;h3&gt;Voreinstellungen&lt;/h3&gt;&lt;p&gt;Jede Kachel zeigt Ihr HDR-Bild mit einer Voreinstellung aus Tonemapping und Filtern. Ein Klick auf eine Kachel übernimmt sie in die Vorschau; im Expertenmodus lässt sie sich danach im Detail ändern.&lt;/p&gt;&lt;p&gt;Die kleinen Schaltflächen einer Kachel kopieren, speichern, benennen, löschen eine Voreinstellung oder setzen sie zurück.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monochrom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Votreinstellungen kombinieren</source>
        <translation>Zwei Voreinstellungen zu einer neuen kombinieren</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Klicken Sie auf das Bild, um diese Voreinstellung anzuwenden</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht angelegt werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gelöscht werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Presets importieren</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished">Ok</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung „%1“ (%2): der Schritt Operator_%3 nennt „%4“, keinen Post-Processing-Operator; er wird übergangen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Kopie %1 der Voreinstellung „%2“ (Zeitstempel %3) passt zu keiner Voreinstellung der Galerie; sie wird übergangen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Kopie %1 der Voreinstellung „%2“ nennt im Schritt Operator_%3 den Filter „%4“, den es nicht gibt; der Schritt wird übergangen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte die Hinweise lesen, dann fortfahren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>HDRRAWDevelopmentWindow VERSION_NORMAL</source>
        <translation>&lt;h3&gt;RAW-Entwicklung&lt;/h3&gt;&lt;p&gt;Diese Schritte bereiten die Aufnahmen vor, bevor sie verschmolzen werden: Hotpixel entfernen, dunkle Bereiche optimieren, Weißabgleich, Entrauschen und Umrechnung in einen Farbraum. Dazu kommen die Ausrichtung der Aufnahmen, die Belichtungsoptimierung und die Geisterbildkorrektur mit ihrer Stärke.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>Farbraum sRGB</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Farbraum Adobe RGB</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>Farbraum ProPhoto RGB</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB</source>
        <translation>Farbraum Apple RGB</translation>
    </message>
    <message>
        <source>Colorspace Best RGB</source>
        <translation>Farbraum Best RGB</translation>
    </message>
    <message>
        <source>Colorspace Wide Gamut RGB</source>
        <translation>Farbraum Wide Gamut RGB</translation>
    </message>
    <message>
        <source>Colorspace Colormatch RGB</source>
        <translation>Farbraum Colormatch RGB</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB</source>
        <translation>Farbraum NTSC RGB</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB</source>
        <translation>Farbraum PAL/SECAM RGB</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Wandelt jedes geladene Bild in den gewählten Farbraum um.</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Der Farbraum, in den die Bilder umgewandelt werden.</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Gleicht die Farben jedes geladenen Bildes an eine Lichtfarbe an.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Lichtquelle der Aufnahme; &quot;automatisch&quot; misst das Weiß im Bild.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Farbtemperatur in Kelvin eingeben oder im Farbstreifen darunter wählen.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Entrauscht jedes geladene Bild.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Stärke des Entrauschens.</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Je dunkler ein Bild, desto stärker wird es entrauscht.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Entfernt einzelne überhelle Pixel des Sensors.</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimiert die Belichtungen der Reihe nach dem Laden.</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Verteilt die Belichtungen gleichmäßig über den Helligkeitsumfang.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Nimmt dunklen Bereichen ihren Farbstich.</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Richtet die Belichtungen der Reihe nach dem Laden aneinander aus.</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Gleicht eine Verschiebung der Bilder gegeneinander aus.</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Beschneidet die Reihe auf den Bereich, den alle verschobenen Bilder abdecken.</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Gleicht Bewegung, Scherung und Drehung zwischen den Bildern aus.</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Gleicht kleinste Abweichungen zwischen den Bildern aus.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Genauigkeit der Ausrichtung.</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Wie weit die Ausrichtung nach Verschiebungen sucht.</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Bis zu vier Ausrichtungsdurchläufe, die sich schrittweise verbessern.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Entfernt nach dem Laden Geisterbilder bewegter Motive.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>lokale Helligkeitsstufen verwenden</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Vergleicht lokale statt globaler Helligkeitsstufen.</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Stärke der Geisterbildkorrektur.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Alle Einstellungen auf ihre Standardwerte zurücksetzen.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Fenster schließen; die Einstellungen gelten bereits.</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeitungsschritt wurde nicht ausgeführt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Die neu geladene Bilddatei hat nicht die passende Auflösung</translation>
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
    <name>IProject</name>
    <message>
        <source>der Schlüssel %1 steht mehrmals in der Datei; es gilt der letzte Wert „%2“, die übrigen werden übergangen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt %1 nicht geladen: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt %1 nur teilweise geladen: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Tonemapping Fattal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTMfattal</source>
        <translation>Komprimiert den Dynamikumfang über die Gradienten des Bildes: Kanten bleiben, große Helligkeitsunterschiede werden gedämpft.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>groß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip TM Radius</source>
        <translation>Größe der Umgebung, die für jeden Bildpunkt ausgewertet wird.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip TM Intensität</source>
        <translation>Wie stark der Effekt wirkt.</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation>Wie stark helle Bereiche zusammengedrückt werden.</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation>Kontrast großer Strukturen.</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation>Kontrast feiner Strukturen.</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip TM Maskierung</source>
        <translation>Kurve, die festlegt, in welchen Helligkeiten der Filter wirkt (unten: gar nicht, oben: voll).</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTMmeanlog</source>
        <translation>Setzt jeden Bildpunkt ins Verhältnis zum logarithmischen Mittelwert seiner Umgebung; natürlich wirkende Tonwertkompression.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Exponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTMmeanexp</source>
        <translation>Wie der Mittelwert-Operator, gewichtet die Umgebung aber exponentiell; kräftigere lokale Kontraste.</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTMsigmoid</source>
        <translation>Bildet die Helligkeit relativ zur Umgebung über eine S-Kurve ab; weiche Übergänge in Lichtern und Schatten.</translation>
    </message>
    <message>
        <source>Tonemapping Surreal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTMmeandiff</source>
        <translation>Betont die Abweichung jedes Bildpunkts vom Mittel seiner Umgebung; ausgeprägter, surrealer HDR-Look.</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelEnhance</source>
        <translation>Verstärkt Kanten und Details im gewählten Umkreis.</translation>
    </message>
    <message>
        <source>tooltip EN Kantenverstärker Radius</source>
        <translation>Größe der Umgebung, die für jeden Bildpunkt ausgewertet wird.</translation>
    </message>
    <message>
        <source>tooltip EN Kantenverstärker Makrodetail</source>
        <translation>Kontrast großer Strukturen.</translation>
    </message>
    <message>
        <source>tooltip EN Kantenverstärker Mikrodetail</source>
        <translation>Kontrast feiner Strukturen.</translation>
    </message>
    <message>
        <source>tooltip EN Kantenverstärker Maskierung</source>
        <translation>Kurve, die festlegt, in welchen Helligkeiten der Filter wirkt (unten: gar nicht, oben: voll).</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorEnhance</source>
        <translation>Verstärkt Kanten und färbt die verstärkten Details im gewählten Farbton.</translation>
    </message>
    <message>
        <source>tooltip EN Farbton Kantenverstärker Radius</source>
        <translation>Größe der Umgebung, die für jeden Bildpunkt ausgewertet wird.</translation>
    </message>
    <message>
        <source>tooltip EN Farbton Kantenverstärker Makrodetail</source>
        <translation>Kontrast großer Strukturen.</translation>
    </message>
    <message>
        <source>tooltip EN Farbton Kantenverstärker Mikrodetail</source>
        <translation>Kontrast feiner Strukturen.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EN Farbton Kantenverstärker Farbton</source>
        <translation>Farbe, die der Filter verwendet; wählen Sie sie am Farbkreis oder mit der Pipette aus dem Bild.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelSharpen</source>
        <translation>Schärft feine Strukturen des Bildes.</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EN Schärfen Stärke</source>
        <translation>Stärke des Effekts.</translation>
    </message>
    <message>
        <source>tooltip EN Schärfen Maskierung</source>
        <translation>Kurve, die festlegt, in welchen Helligkeiten der Filter wirkt (unten: gar nicht, oben: voll).</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelDeNoiseAverage</source>
        <translation>Vermindert Bildrauschen durch Mittelung benachbarter Bildpunkte.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EN Entrauschen Schärfe</source>
        <translation>Wie scharf oder weich das Ergebnis wird.</translation>
    </message>
    <message>
        <source>tooltip EN Entrauschen Maskierung</source>
        <translation>Kurve, die festlegt, in welchen Helligkeiten der Filter wirkt (unten: gar nicht, oben: voll).</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelDeNoiseMedian</source>
        <translation>Vermindert Bildrauschen und einzelne Ausreißer mit einem Medianfilter.</translation>
    </message>
    <message>
        <source>tooltip EN Entrauschen (Median) Schärfe</source>
        <translation>Wie scharf oder weich das Ergebnis wird.</translation>
    </message>
    <message>
        <source>tooltip EN Entrauschen (Median) Maskierung</source>
        <translation>Kurve, die festlegt, in welchen Helligkeiten der Filter wirkt (unten: gar nicht, oben: voll).</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelSkySmooth</source>
        <translation>Glättet Flächen in der Nähe der Himmelfarbe, zum Beispiel verrauschten Himmel, und lässt Kanten stehen.</translation>
    </message>
    <message>
        <source>tooltip EN Himmel entrauschen Radius</source>
        <translation>Größe der Umgebung, die für jeden Bildpunkt ausgewertet wird.</translation>
    </message>
    <message>
        <source>tooltip EN Himmel entrauschen Schärfe</source>
        <translation>Wie scharf oder weich das Ergebnis wird.</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EN Himmel entrauschen Himmelfarbe</source>
        <translation>Farbe des Himmels, dessen Rauschen geglättet wird.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelRotate</source>
        <translation>Dreht das Bild um das Zentrum, verdreht es wirbelförmig und vergrößert es.</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Drehung Winkel</source>
        <translation>Drehwinkel des Bildes.</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Drehung Twist</source>
        <translation>Wirbelförmige Verdrehung zur Mitte hin.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-fach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zoom</source>
        <translation>Vergrößerung, die leere Ränder ausfüllt.</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zentrum</source>
        <translation>Mittelpunkt des Effekts im Bild.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelLensCorrection</source>
        <translation>Gleicht die tonnen- oder kissenförmige Verzeichnung eines Objektivs aus.</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Stärke</source>
        <translation>Stärke des Effekts.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Position</source>
        <translation>Ort des Effekts im Bild.</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelAirbag</source>
        <translation>Wölbt das Bild um die gewählte Position nach außen.</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Airbag Verzerrung</source>
        <translation>Stärke der Wölbung.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation>Vergrößerung, die leere Ränder ausfüllt.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Position</source>
        <translation>Ort des Effekts im Bild.</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelautomaticbwpoint</source>
        <translation>Spreizt die Helligkeiten, so dass das Bild den vollen Bereich von Schwarz bis Weiß nutzt.</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelBasicTools</source>
        <translation>Stellt Helligkeit, Kontrast und Gamma des Bildes ein.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX Helligkeit Kontrast Gamma Helligkeit</source>
        <translation>Hellt das Bild auf oder dunkelt es ab.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX Helligkeit Kontrast Gamma Kontrast</source>
        <translation>Unterschied zwischen hellen und dunklen Bereichen.</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geringer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stärker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX Helligkeit Kontrast Gamma Gamma Korrektur</source>
        <translation>Hellt die Mitteltöne auf oder dunkelt sie ab, Schwarz und Weiß bleiben.</translation>
    </message>
    <message>
        <source>tooltip EX Helligkeit Kontrast Gamma Maskierung</source>
        <translation>Kurve, die festlegt, in welchen Helligkeiten der Filter wirkt (unten: gar nicht, oben: voll).</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelLightShadow</source>
        <translation>Schneidet Lichter und Schatten ab und hellt sie getrennt auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50% grau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX Licht/Schatten anpassen Lichter abschneiden</source>
        <translation>Helligkeit, ab der Bildpunkte weiß werden.</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX Licht/Schatten anpassen Schatten abschneiden</source>
        <translation>Helligkeit, unter der Bildpunkte schwarz werden.</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX Licht/Schatten anpassen Lichter anpassen</source>
        <translation>Hellt die Lichter auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX Licht/Schatten anpassen Schatten anpassen</source>
        <translation>Hellt die Schatten auf oder dunkelt sie ab.</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelmanualbwpoint</source>
        <translation>Legt Schwarz- und Weißpunkt von Hand fest; die Werte dazwischen werden gespreizt.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX manueller Schwarz/Weißpunkt Schwarzpunkt</source>
        <translation>Helligkeit, die zu Schwarz wird.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX manueller Schwarz/Weißpunkt Weißpunkt</source>
        <translation>Helligkeit, die zu Weiß wird.</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelVignette</source>
        <translation>Dunkelt die Bildränder ab oder hellt sie auf, um die gewählte Mitte herum.</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX Vignettierung Intensität</source>
        <translation>Wie stark der Effekt wirkt.</translation>
    </message>
    <message>
        <source>tooltip EX Vignettierung Schärfe</source>
        <translation>Wie hart der Übergang der Vignette ist.</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX Vignettierung Seitenverhältnis</source>
        <translation>Form der Vignette, vom Kreis bis zum Seitenverhältnis des Bildes.</translation>
    </message>
    <message>
        <source>tooltip EX Vignettierung Position</source>
        <translation>Ort des Effekts im Bild.</translation>
    </message>
    <message>
        <source>tooltip EX Vignettierung Farbton</source>
        <translation>Farbe der Vignette.</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelGradationLagrange</source>
        <translation>Verändert die Helligkeiten über eine frei einstellbare Gradationskurve.</translation>
    </message>
    <message>
        <source>tooltip EX Gradationskurve Gradationskurve</source>
        <translation>Kurve von der alten (waagerecht) zur neuen Helligkeit (senkrecht).</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelGreyscale</source>
        <translation>Wandelt das Bild in Graustufen; die Anteile legen fest, wie hell jeder Farbbereich wird.</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Rotanteil</source>
        <translation>Helligkeit roter Bereiche im Graubild.</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Gelbanteil</source>
        <translation>Helligkeit gelber Bereiche im Graubild.</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Grünanteil</source>
        <translation>Helligkeit grüner Bereiche im Graubild.</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Cyananteil</source>
        <translation>Helligkeit cyanfarbener Bereiche im Graubild.</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Blauanteil</source>
        <translation>Helligkeit blauer Bereiche im Graubild.</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Violettanteil</source>
        <translation>Helligkeit violetter Bereiche im Graubild.</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelAddGrain</source>
        <translation>Fügt eine Filmkörnung hinzu.</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX Körnung hinzufügen Körnung</source>
        <translation>Stärke der Körnung.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX Körnung hinzufügen Glättung</source>
        <translation>Größe der Körner.</translation>
    </message>
    <message>
        <source>tooltip EX Körnung hinzufügen Maskierung</source>
        <translation>Kurve, die festlegt, in welchen Helligkeiten der Filter wirkt (unten: gar nicht, oben: voll).</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelBleachBypass</source>
        <translation>Ahmt die Bleichbadüberbrückung nach: mehr Kontrast, weniger Farbe.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX Bleach Bypass Stärke</source>
        <translation>Stärke des Effekts.</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>farbig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>farblos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX Bleach Bypass Entfärbung</source>
        <translation>Wie stark die Farben entzogen werden.</translation>
    </message>
    <message>
        <source>tooltip EX Bleach Bypass Maskierung</source>
        <translation>Kurve, die festlegt, in welchen Helligkeiten der Filter wirkt (unten: gar nicht, oben: voll).</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelVeilingGlare</source>
        <translation>Fügt den Lichtschleier hinzu, den helle Flächen in einem Objektiv erzeugen.</translation>
    </message>
    <message>
        <source>tooltip EX Veiling Glare Radius</source>
        <translation>Größe der Umgebung, die für jeden Bildpunkt ausgewertet wird.</translation>
    </message>
    <message>
        <source>tooltip EX Veiling Glare Stärke</source>
        <translation>Stärke des Effekts.</translation>
    </message>
    <message>
        <source>tooltip EX Veiling Glare Maskierung</source>
        <translation>Kurve, die festlegt, in welchen Helligkeiten der Filter wirkt (unten: gar nicht, oben: voll).</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelLocalWhitebalance</source>
        <translation>Gleicht Farbstiche Bereich für Bereich automatisch aus.</translation>
    </message>
    <message>
        <source>tooltip CO automatischer lokaler Weißabgleich Radius</source>
        <translation>Größe der Umgebung, die für jeden Bildpunkt ausgewertet wird.</translation>
    </message>
    <message>
        <source>tooltip CO automatischer lokaler Weißabgleich Stärke</source>
        <translation>Stärke des Effekts.</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelChromaticAberration</source>
        <translation>Vermindert farbige Säume an Kanten.</translation>
    </message>
    <message>
        <source>tooltip CO chromatische Aberrationen korrigieren Radius</source>
        <translation>Größe der Umgebung, die für jeden Bildpunkt ausgewertet wird.</translation>
    </message>
    <message>
        <source>tooltip CO chromatische Aberrationen korrigieren Schärfe</source>
        <translation>Wie scharf oder weich das Ergebnis wird.</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorIntensity</source>
        <translation>Verstärkt oder dämpft die Farbsättigung.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Stärke</source>
        <translation>Stärke des Effekts.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Maskierung</source>
        <translation>Kurve, die festlegt, in welchen Helligkeiten der Filter wirkt (unten: gar nicht, oben: voll).</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorTemperature</source>
        <translation>Verschiebt die Farben zu kälteren oder wärmeren Tönen.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Temperatur</source>
        <translation>Farbtemperatur in Kelvin.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Maskierung</source>
        <translation>Kurve, die festlegt, in welchen Helligkeiten der Filter wirkt (unten: gar nicht, oben: voll).</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorTint</source>
        <translation>Bleicht die Farben zu einem gräulichen Ton.</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO graue Tinte Bleichung</source>
        <translation>Wie stark die Farben ausgebleicht werden.</translation>
    </message>
    <message>
        <source>tooltip CO graue Tinte Maskierung</source>
        <translation>Kurve, die festlegt, in welchen Helligkeiten der Filter wirkt (unten: gar nicht, oben: voll).</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHSL</source>
        <translation>Dreht den Farbton und verändert Sättigung und Belichtung.</translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Farbton Sättigung Belichtung Farbton</source>
        <translation>Farbe, die der Filter verwendet; wählen Sie sie am Farbkreis oder mit der Pipette aus dem Bild.</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Farbton Sättigung Belichtung Sättigung</source>
        <translation>Farbsättigung.</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Farbton Sättigung Belichtung Belichtung</source>
        <translation>Helligkeit der Farben.</translation>
    </message>
    <message>
        <source>tooltip CO Farbton Sättigung Belichtung Maskierung</source>
        <translation>Kurve, die festlegt, in welchen Helligkeiten der Filter wirkt (unten: gar nicht, oben: voll).</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorLightShadow</source>
        <translation>Verstärkt die Farbe in Lichtern und Schatten getrennt.</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Licht/Schatten färben Lichter färben</source>
        <translation>Farbigkeit der Lichter.</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Licht/Schatten färben Schatten färben</source>
        <translation>Farbigkeit der Schatten.</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelNegative</source>
        <translation>Kehrt alle Farben um.</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelWhitebalance</source>
        <translation>Gleicht einen Farbstich aus; wählen Sie eine Farbe, die neutral sein soll.</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO manueller Weißabgleich Farbe</source>
        <translation>Farbe, die neutral grau werden soll.</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorBalance</source>
        <translation>Verschiebt die Farben zwischen Gegenfarben.</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Cyan-Rot</source>
        <translation>Verschiebt die Farben zwischen Cyan und Rot.</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Magenta-Grün</source>
        <translation>Verschiebt die Farben zwischen Magenta und Grün.</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Gelb-Blau</source>
        <translation>Verschiebt die Farben zwischen Gelb und Blau.</translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelAddReflector</source>
        <translation>Hellt das Bild wie ein Reflektor mit farbigem Licht von der gewählten Position aus auf.</translation>
    </message>
    <message>
        <source>tooltip CO Foto-Reflektor Position</source>
        <translation>Ort des Reflektors.</translation>
    </message>
    <message>
        <source>tooltip CO Foto-Reflektor Farbe</source>
        <translation>Farbe des reflektierten Lichts.</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelSepia</source>
        <translation>Tönt das Bild einfarbig im gewählten Farbton.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Tönung Maskierung</source>
        <translation>Kurve, die festlegt, in welchen Helligkeiten der Filter wirkt (unten: gar nicht, oben: voll).</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Tönung Farbton</source>
        <translation>Farbe, die der Filter verwendet; wählen Sie sie am Farbkreis oder mit der Pipette aus dem Bild.</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorPalette</source>
        <translation>Verstärkt oder dämpft einzelne Farbbereiche.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Rot</source>
        <translation>Stärke roter Töne.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Orange</source>
        <translation>Stärke oranger Töne.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Gelb</source>
        <translation>Stärke gelber Töne.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Grün</source>
        <translation>Stärke grüner Töne.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Himmelblau</source>
        <translation>Stärke himmelblauer Töne.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Königsblau</source>
        <translation>Stärke königsblauer Töne.</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Lila</source>
        <translation>Stärke lila Töne.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Magenta</source>
        <translation>Stärke magentafarbener Töne.</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelImageBloom</source>
        <translation>Lässt helle Bereiche weich in ihre Umgebung leuchten.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Radius</source>
        <translation>Größe der Umgebung, die für jeden Bildpunkt ausgewertet wird.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Stärke</source>
        <translation>Stärke des Effekts.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Temperatur</source>
        <translation>Farbtemperatur in Kelvin.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Maskierung</source>
        <translation>Kurve, die festlegt, in welchen Helligkeiten der Filter wirkt (unten: gar nicht, oben: voll).</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelImageSmooth</source>
        <translation>Zeichnet weich und erhält dabei Kanten.</translation>
    </message>
    <message>
        <source>tooltip SM kantenerhaltende Weichzeichnung Radius</source>
        <translation>Größe der Umgebung, die für jeden Bildpunkt ausgewertet wird.</translation>
    </message>
    <message>
        <source>tooltip SM kantenerhaltende Weichzeichnung Schärfe</source>
        <translation>Wie scharf oder weich das Ergebnis wird.</translation>
    </message>
    <message>
        <source>tooltip SM kantenerhaltende Weichzeichnung Maskierung</source>
        <translation>Kurve, die festlegt, in welchen Helligkeiten der Filter wirkt (unten: gar nicht, oben: voll).</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorSmooth</source>
        <translation>Zeichnet Bereiche nahe dem gewählten Farbton weich.</translation>
    </message>
    <message>
        <source>tooltip SM Farbton Weichzeichnung Radius</source>
        <translation>Größe der Umgebung, die für jeden Bildpunkt ausgewertet wird.</translation>
    </message>
    <message>
        <source>tooltip SM Farbton Weichzeichnung Schärfe</source>
        <translation>Wie scharf oder weich das Ergebnis wird.</translation>
    </message>
    <message>
        <source>tooltip SM Farbton Weichzeichnung Farbton</source>
        <translation>Farbe, die der Filter verwendet; wählen Sie sie am Farbkreis oder mit der Pipette aus dem Bild.</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelFocus</source>
        <translation>Zeichnet das Bild außerhalb eines scharfen Bereichs um das Zentrum weich.</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Fokus Weichzeichnung</source>
        <translation>Stärke der Unschärfe außerhalb des scharfen Bereichs.</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Radius</source>
        <translation>Größe des scharfen Bereichs um das Zentrum.</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Zentrum</source>
        <translation>Mittelpunkt des Effekts im Bild.</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelWaxPaint</source>
        <translation>Lässt das Bild wie aus Wachs geformt wirken.</translation>
    </message>
    <message>
        <source>tooltip AR Wachsbild Radius</source>
        <translation>Größe der Umgebung, die für jeden Bildpunkt ausgewertet wird.</translation>
    </message>
    <message>
        <source>tooltip AR Wachsbild Schärfe</source>
        <translation>Wie scharf oder weich das Ergebnis wird.</translation>
    </message>
    <message>
        <source>tooltip AR Wachsbild Position</source>
        <translation>Richtung, aus der das Licht auf das Wachs fällt.</translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelComicPaint</source>
        <translation>Zeichnet das Bild im Comic-Stil mit Konturen und wenigen Farbstufen.</translation>
    </message>
    <message>
        <source>tooltip AR Comic-Stil Radius</source>
        <translation>Größe der Umgebung, die für jeden Bildpunkt ausgewertet wird.</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schmal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>breit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Comic-Stil Linienstärke</source>
        <translation>Breite der gezeichneten Linien.</translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Comic-Stil Solarisierung</source>
        <translation>Umkehrung heller Töne.</translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wenige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Comic-Stil Abstufungen</source>
        <translation>Zahl der Farbstufen.</translation>
    </message>
    <message>
        <source>tooltip AR Comic-Stil Farbe</source>
        <translation>Farbe der Konturen.</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelPencilPaint</source>
        <translation>Wandelt das Bild in eine Bleistiftzeichnung.</translation>
    </message>
    <message>
        <source>tooltip AR Bleistiftzeichnung Linienstärke</source>
        <translation>Breite der gezeichneten Linien.</translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Bleistiftzeichnung Linienhärte</source>
        <translation>Härte der gezeichneten Linien.</translation>
    </message>
    <message>
        <source>tooltip AR Bleistiftzeichnung Maskierung</source>
        <translation>Kurve, die festlegt, in welchen Helligkeiten der Filter wirkt (unten: gar nicht, oben: voll).</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTiltShift</source>
        <translation>Zeichnet das Bild außerhalb eines Streifens weich, so dass es wie ein Miniaturmodell wirkt.</translation>
    </message>
    <message>
        <source>tooltip AR Tilt Shift Radius</source>
        <translation>Größe der Umgebung, die für jeden Bildpunkt ausgewertet wird.</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Tilt Shift Breite</source>
        <translation>Breite des scharfen Streifens.</translation>
    </message>
    <message>
        <source>tooltip AR Tilt Shift Farbe</source>
        <translation>Farbsättigung des Ergebnisses.</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Tilt Shift Schärfegrenze</source>
        <translation>Linie, entlang der das Bild scharf bleibt.</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelPosterize</source>
        <translation>Verringert die Zahl der Farbstufen.</translation>
    </message>
    <message>
        <source>tooltip AR Posterize Abstufungen</source>
        <translation>Zahl der Farbstufen.</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelUnderWater</source>
        <translation>Färbt das Bild, als wäre es unter Wasser aufgenommen.</translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Unter Wasser Wassertiefe</source>
        <translation>Tiefe in Metern, die das Wasser nachahmt.</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelWaveDistort</source>
        <translation>Verzerrt das Bild mit Wellen.</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort horizontal Frequenz</source>
        <translation>Zahl der Wellen waagerecht.</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort vertikal Frequenz</source>
        <translation>Zahl der Wellen senkrecht.</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort horizontal Amplitude</source>
        <translation>Höhe der Wellen waagerecht.</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort vertikal Amplitude</source>
        <translation>Höhe der Wellen senkrecht.</translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort Zoom</source>
        <translation>Vergrößerung, die leere Ränder ausfüllt.</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort Wellenreflektion</source>
        <translation>Kurve, die die Stärke der Wellen über die Helligkeit steuert.</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelBorder</source>
        <translation>Fügt einen Rahmen mit runden oder eckigen Ecken hinzu.</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eckig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Rundung</source>
        <translation>Rundung der Rahmenecken.</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Breite</source>
        <translation>Breite des Rahmens.</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Randfarbe</source>
        <translation>Farbe des Rahmens.</translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelSinCity</source>
        <translation>Wandelt das Bild in Schwarz-Weiß und lässt nur Farben nahe dem gewählten Farbton stehen.</translation>
    </message>
    <message>
        <source>tooltip AR Sin City Gradationskurve</source>
        <translation>Kurve von der alten (waagerecht) zur neuen Helligkeit (senkrecht).</translation>
    </message>
    <message>
        <source>tooltip AR Sin City Farbton</source>
        <translation>Farbe, die der Filter verwendet; wählen Sie sie am Farbkreis oder mit der Pipette aus dem Bild.</translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelInvSinCity</source>
        <translation>Wandelt Farben nahe dem gewählten Farbton in Schwarz-Weiß und lässt alle anderen stehen.</translation>
    </message>
    <message>
        <source>tooltip AR Sin City Invers Gradationskurve</source>
        <translation>Kurve von der alten (waagerecht) zur neuen Helligkeit (senkrecht).</translation>
    </message>
    <message>
        <source>tooltip AR Sin City Invers Farbton</source>
        <translation>Farbe, die der Filter verwendet; wählen Sie sie am Farbkreis oder mit der Pipette aus dem Bild.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Art, wie das Ergebnis des Filters mit dem Bild verrechnet wird.</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Ausgewogen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sanft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lebendig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hell und klar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warmes Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grunge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traumwelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neonnacht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klarer Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goldene Stunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weite und Tiefe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sattes Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klare Linien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Innenraum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fassade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kühler Beton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stadt bei Nacht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klassisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harter Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silberdruck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleistift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miniatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>user</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>natural</source>
        <translation>Natürlich</translation>
    </message>
    <message>
        <source>surreal</source>
        <translation>Surreal</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>architecture</source>
        <translation>Architektur</translation>
    </message>
    <message>
        <source>monochrome</source>
        <translation>Monochrom</translation>
    </message>
    <message>
        <source>artistic</source>
        <translation>Künstlerisch</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Erzeugung</source>
        <translation>HDR-Erzeugung</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation type="unfinished">Belichtungsreihe exportieren</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prüfe OpenCL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>alle aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>bis hierher aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>nur diesen aktivieren</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>alle deaktivieren</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
