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
    <name>HDRBatchWindow</name>
    <message>
        <source>HDRBatchWindow Infotext</source>
        <translation>&lt;h3&gt;Stapelverarbeitung&lt;/h3&gt;&lt;p&gt;Wählen Sie einen Quellordner: Brivanto fasst seine Bilder nach Aufnahmezeit zu Belichtungsreihen zusammen. Legen Sie die Voreinstellungen, den Zielordner und das Dateiformat fest und starten Sie die Verarbeitung; jede aktive Reihe wird ohne weitere Rückfragen zu einem Ergebnisbild.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext</source>
        <translation>&lt;h3&gt;Reihen-Browser&lt;/h3&gt;&lt;p&gt;Der Browser zeigt die Belichtungsreihen, die Brivanto in einem Ordner gefunden hat. Über das Kontextmenü einer Reihe öffnen Sie sie als Projekt und bearbeiten sie wie eine geladene Reihe.&lt;/p&gt;</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Detail</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation>Belichtungsreihe laden</translation>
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
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>HDRPostProcessingDockWidget</source>
        <translation>&lt;h3&gt;Expertenmodus&lt;/h3&gt;&lt;p&gt;Hier bearbeiten Sie die Kette aus Tonemapping und Post-Processing-Filtern Schritt für Schritt.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Fügen Sie ein Tonemapping-Verfahren oder einen Filter über das Kontextmenü der Listen hinzu.&lt;/li&gt;&lt;li&gt;Ein Klick auf einen Schritt zeigt seine Regler; die Reihenfolge der Schritte bestimmt das Ergebnis.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Die geänderte Kette kann als eigene Voreinstellung gespeichert werden.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;h3&gt;Voreinstellungen kombinieren&lt;/h3&gt;&lt;p&gt;Wählen Sie zwei Voreinstellungen: Die kombinierte Voreinstellung führt zuerst die Schritte der ersten und danach die der zweiten aus. Das Ergebnis sehen Sie rechts; mit &lt;b&gt;Kombinieren&lt;/b&gt; geben Sie ihm einen Namen und speichern es.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>HDRPresetsDockWidget</source>
        <translation>&lt;h3&gt;Voreinstellungen&lt;/h3&gt;&lt;p&gt;Jede Kachel zeigt Ihr HDR-Bild mit einer Voreinstellung aus Tonemapping und Filtern. Ein Klick auf eine Kachel übernimmt sie in die Vorschau; im Expertenmodus lässt sie sich danach im Detail ändern.&lt;/p&gt;&lt;p&gt;Die kleinen Schaltflächen einer Kachel kopieren, speichern, benennen, löschen eine Voreinstellung oder setzen sie zurück.&lt;/p&gt;</translation>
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
        <translation>Belichtungsreihe exportieren</translation>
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
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
