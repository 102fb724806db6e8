<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="de_DE">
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
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Caricamento immagine</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Verifica del file</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Il file non è un&apos;immagine</translation>
    </message>
    <message>
        <source>Bild ist verlustbehaftet</source>
        <translation>L&apos;immagine usa una compressione con perdita</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über Brivanto</source>
        <translation>Informazioni su Brivanto</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>About copyright text &amp; links</source>
        <translation>© 2026 gli sviluppatori di Brivanto&lt;/H4&gt;&lt;p&gt;Brivanto fonde serie di esposizioni in immagini HDR e le rifinisce con tone mapping e filtri.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Ringraziamenti</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>&lt;p&gt;Brivanto si basa su queste librerie:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt 6, il framework dell&apos;applicazione&lt;/li&gt;&lt;li&gt;FreeImage 3.18, file di immagine, file RAW e metadati&lt;/li&gt;&lt;li&gt;Il caricatore ICD di OpenCL&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licenze</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;Qt è usato sotto la GNU Lesser General Public License, versione 3.&lt;/p&gt;&lt;p&gt;This software uses the FreeImage open source image library. See http://freeimage.sourceforge.net for details. FreeImage is used under the FreeImage Public License, version 1.0.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Chiudi questa finestra</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>HDRBatchWindow Infotext</source>
        <translation>&lt;h3&gt;Elaborazione batch&lt;/h3&gt;&lt;p&gt;Scegliete una cartella di origine: Brivanto raggruppa le sue immagini in serie di esposizioni secondo l&apos;ora di scatto. Scegliete i preset, la cartella di destinazione e il formato del file, poi avviate; ogni serie attiva diventa un&apos;immagine finale senza altre domande.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext</source>
        <translation>&lt;h3&gt;Browser delle serie&lt;/h3&gt;&lt;p&gt;Il browser mostra le serie di esposizioni che Brivanto ha trovato in una cartella. Dal menu contestuale di una serie la si apre come progetto e la si elabora come una serie caricata.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDRExposureDockWidget</source>
        <translation>&lt;h3&gt;Serie di esposizioni&lt;/h3&gt;&lt;p&gt;Ogni scatto della serie ha qui un riquadro con anteprima e mappa dei pesi. Lo scatto principale è indicato con &lt;b&gt;Master&lt;/b&gt;.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;La casella include lo scatto nell&apos;immagine HDR o lo esclude.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Peso globale&lt;/b&gt; stabilisce quanto lo scatto contribuisce nel complesso.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Valore di esposizione&lt;/b&gt; rende uno scatto più scuro o più chiaro.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Aggiungi immagine sintetica&lt;/b&gt; crea un&apos;esposizione aggiuntiva calcolata.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Le impostazioni dei pesi in alto regolano tutti i pesi in una volta.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Uguale</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Secondo la luminanza</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Secondo la congruenza</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Secondo luminanza e congruenza</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Preimpostazioni dei pesi</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Imposta insieme i pesi globali di tutte le esposizioni</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Includere questa esposizione nella fusione HDR o escluderla</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Serie di esposizioni</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Serie di esposizioni con %n immagine</numerusform>
            <numerusform>Serie di esposizioni con %n immagini</numerusform>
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
        <translation>Sintetica</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Peso globale</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>debole</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Valore di esposizione</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>scuro</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>chiaro</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Mostra l&apos;esposizione nell&apos;anteprima (clic di nuovo: il risultato HDR)</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Mostra la mappa dei pesi dell&apos;esposizione (clic di nuovo: il risultato HDR)</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsfarbe</source>
        <translation>Colore in cui la mappa dei pesi è mostrata e dipinta</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Calcola l&apos;esposizione dall&apos;immagine master invece che dal suo file</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Rimuovi immagine</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Quanto l&apos;esposizione contribuisce complessivamente all&apos;immagine HDR</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Riespone l&apos;esposizione più scura o più chiara</translation>
    </message>
    <message>
        <source>synthetisches Bild hinzufügen</source>
        <translation>aggiungi immagine sintetica</translation>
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
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Brivanto Start</source>
        <translation>&lt;h2&gt;Benvenuti in Brivanto&lt;/h2&gt;&lt;p&gt;Brivanto unisce una serie di esposizioni in un&apos;immagine HDR e la rifinisce con il tone mapping e i filtri.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Carica serie di esposizioni&lt;/b&gt;: fino a 18 scatti della stessa scena con esposizioni diverse.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Carica immagine singola&lt;/b&gt;: una foto a cui Brivanto aggiunge esposizioni sintetiche.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Apri progetto&lt;/b&gt;: riprendere un lavoro salvato.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Si possono anche trascinare immagini, cartelle e file di progetto sulla finestra.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Foglio di stile 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Foglio di stile 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Foglio di stile 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Foglio di stile 4</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Stili...</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Pagina iniziale</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Apri progetto...</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Salva progetto con nome...</translation>
    </message>
    <message>
        <source>Einzelbild laden...</source>
        <translation>Carica immagine singola...</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden...</source>
        <translation>Carica serie di esposizioni...</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser...</source>
        <translation>Browser delle serie...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Salva immagine risultato...</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Apri immagine risultato esternamente</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Imposta punto di annullamento</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Ripristina punto di annullamento</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Belichtungsreihe bearbeiten</source>
        <translation>Modifica serie di esposizioni</translation>
    </message>
    <message>
        <source>Gewichtungsmaps bearbeiten</source>
        <translation>Modifica mappe dei pesi</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tonemapping/post-elaborazione</translation>
    </message>
    <message>
        <source>RAW-Entwicklung...</source>
        <translation>Sviluppo RAW...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Ripristina finestre</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Elaborazione in serie...</translation>
    </message>
    <message>
        <source>Brivanto Homepage</source>
        <translation>Sito web di Brivanto</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Über Brivanto...</source>
        <translation>Informazioni su Brivanto...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Finestra informazioni</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Istogramma</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Progetti...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Funzioni immagine</translation>
    </message>
    <message>
        <source>Zeichenutensilien</source>
        <translation>Strumenti di disegno</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <source>Brivanto Projektdatei</source>
        <translation>File di progetto Brivanto</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>https://brivanto.example/</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Colore cornice: ambiente</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Colore cornice: cartoncino grigio</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Informazioni Exif</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>Istogramma HDR</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Serie di esposizioni</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>Operatori HDR</translation>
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
        <translation type="unfinished">Esportazione serie di esposizioni</translation>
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
        <translation type="unfinished">OK</translation>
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
        <translation>&lt;h3&gt;Algoritmi HDR&lt;/h3&gt;&lt;p&gt;Scegliete il metodo che pesa gli scatti e li fonde in un&apos;immagine HDR, e regolatene i cursori.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;I &lt;b&gt;preset HDR&lt;/b&gt; offrono combinazioni collaudate di metodo e valori.&lt;/li&gt;&lt;li&gt;La &lt;b&gt;levigatura&lt;/b&gt; determina quanto morbidamente si fondono le mappe dei pesi.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;In modalità tempo reale ogni modifica viene calcolata subito; altrimenti premete il pulsante di aggiornamento dell&apos;anteprima.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDR Preset custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropia – nitido</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropia – normale</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropia – morbido</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropia – molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Distanza di luminanza – nitido</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Distanza di luminanza – normale</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Distanza di luminanza – morbido</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Distanza di luminanza – molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Miscela di colori – nitido</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Miscela di colori – morbido</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Miscela di colori – molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Entropia di luminanza – nitido</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Entropia di luminanza – morbido</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Entropia di luminanza – molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminanza RGB – nitido</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminanza RGB – morbido</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminanza RGB – molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Luminanza lineare – nitido</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Luminanza lineare – morbido</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Luminanza lineare – molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Luminanza logaritmica – nitido</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Luminanza logaritmica – morbido</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Luminanza logaritmica – molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Luminanza quadrica – nitido</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Luminanza quadrica – morbido</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Luminanza quadrica – molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Saturazione del colore – nitido</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Saturazione del colore – morbido</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Saturazione del colore – molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Distanza assoluta – nitido</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Distanza assoluta – normale</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Distanza assoluta – morbido</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Distanza assoluta – molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Focus stacking RGB – nitido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Focus stacking RGB – morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Focus stacking RGB – molto morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Focus stacking varianza – nitido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Focus stacking varianza – morbido</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Focus stacking varianza – molto morbido</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>Preimpostazioni HDR</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Impostazioni pronte di operatore e cursori</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Levigatura delle mappe dei pesi in quattro livelli</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>levigatura</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>personalizzato</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>nitido</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>morbido</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>molto morbido</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropia</translation>
    </message>
    <message>
        <source>Luminanz Distanz</source>
        <translation>Distanza di luminanza</translation>
    </message>
    <message>
        <source>Farbmix</source>
        <translation>Miscela di colori</translation>
    </message>
    <message>
        <source>Luminanz Entropie</source>
        <translation>Entropia di luminanza</translation>
    </message>
    <message>
        <source>Luminanz RGB</source>
        <translation>Luminanza RGB</translation>
    </message>
    <message>
        <source>lineare Luminanz</source>
        <translation>Luminanza lineare</translation>
    </message>
    <message>
        <source>logarithmische Luminanz</source>
        <translation>Luminanza logaritmica</translation>
    </message>
    <message>
        <source>quadrische Luminanz</source>
        <translation>Luminanza quadrica</translation>
    </message>
    <message>
        <source>Farbsättigung</source>
        <translation>Saturazione del colore</translation>
    </message>
    <message>
        <source>absolute Distanz</source>
        <translation>Distanza assoluta</translation>
    </message>
    <message>
        <source>Focus Stacking RGB</source>
        <translation>Focus stacking RGB</translation>
    </message>
    <message>
        <source>Focus Stacking Varianz</source>
        <translation>Focus stacking varianza</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Regolazione aloni</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Riduzione del rumore</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Notte-Giorno</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Levigatura</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>basso</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alto</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>lieve</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>nitido</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>morbido</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Notte</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>duro</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Dimensione dell&apos;intorno che l&apos;operatore esamina attorno a ogni pixel</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Riduce gli aloni chiari e scuri lungo i bordi di contrasto</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Rimuove il rumore dall&apos;immagine HDR fusa</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Privilegia le zone scure (notte) o chiare (giorno) delle esposizioni</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Leviga le mappe dei pesi: morbido dà transizioni dolci, duro più contrasto locale</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRaverage</source>
        <translation>Pesa ogni esposizione secondo la sua luminosità: calmo e naturale</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelFastHDRentropy</source>
        <translation>Privilegia le zone ricche di dettagli (entropia)</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelFastHDRdistance</source>
        <translation>Privilegia i pixel la cui luminanza si distingue dall&apos;intorno</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelFastHDRrgrbgb</source>
        <translation>Privilegia i pixel con forti differenze tra i canali di colore</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRlumentropy</source>
        <translation>Entropia della luminanza nell&apos;intorno di ogni pixel</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRlumrgb</source>
        <translation>Contrasto di luminanza e colore nell&apos;intorno di ogni pixel</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRlinear</source>
        <translation>Ponderazione lineare della luminanza nell&apos;intorno</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRloglinear</source>
        <translation>Ponderazione logaritmica della luminanza nell&apos;intorno</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRquadriclinear</source>
        <translation>Ponderazione quadrica della luminanza nell&apos;intorno</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRsatlig</source>
        <translation>Privilegia i colori saturi a luminosità media</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelFastHDRabsdist</source>
        <translation>Distanza assoluta della luminanza dall&apos;intorno</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRfocusstackrgb</source>
        <translation>Focus stacking secondo il contrasto di colore</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRfocusstackvar</source>
        <translation>Focus stacking secondo la varianza</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>HDROptionsWindow Programm MAC</source>
        <translation>&lt;h3&gt;Programma&lt;/h3&gt;&lt;p&gt;Impostate le cartelle in cui si aprono le finestre di dialogo per serie di esposizioni, immagini singole e risultati, e scegliete la lingua dell&apos;interfaccia. Una nuova lingua vale dal prossimo avvio del programma.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung</source>
        <translation>&lt;h3&gt;Calcolo&lt;/h3&gt;&lt;p&gt;Impostazioni del calcolo: qualità e campionamento dei kernel di vicinato con un&apos;anteprima della loro forma, levigatura delle mappe dei pesi, curva di esposizione, passaggi di rifinitura del tone mapping e pesi di rosso, verde e blu nella luminosità di un pixel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>Inglese GB</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>Inglese US</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programma</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Ripristina le impostazioni predefinite</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Applica le impostazioni e chiudi la finestra</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Scarta le modifiche e chiudi la finestra</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Applica le impostazioni senza chiudere la finestra</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Cartelle predefinite</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Progetti</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Serie di esposizioni</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Immagini singole</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Immagini risultato</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Cartella in cui si aprono le finestre dei progetti. Lasciare vuoto per non usare una cartella predefinita.</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Cartella in cui si apre la finestra per caricare serie di esposizioni.</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Cartella in cui si apre la finestra per caricare immagini singole.</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Cartella in cui si apre la finestra per salvare le immagini risultato.</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>Programmi esterni</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Editor di immagini</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Editor di immagini 2</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Editor di immagini 3</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Editor di immagini 4</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Scegli programma</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Editor di immagini a cui inviare i risultati: un file eseguibile o l&apos;id di un file desktop (per esempio gimp.desktop).</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Opzioni gamma</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>Gamma HDR</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma con cui si leggono e scrivono le immagini in virgola mobile (HDR, EXR, PFM, TIFF a 32 bit).</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Usato solo per i formati di immagine in virgola mobile.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Lingua di visualizzazione</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Ha effetto al prossimo avvio del programma.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>Accelerazione GPU</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Usa OpenCL</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Attiva o disattiva OpenCL</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL non disponibile</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>spenta</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Quanto vengono compressi i dati immagine di un progetto.</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Dimensione anteprima</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Dimensione anteprima</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>megapixel</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Dimensione delle immagini di anteprima in megapixel.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Qualità di calcolo</translation>
    </message>
    <message>
        <source>minimal</source>
        <translation>minima</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>massima</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Qualità dei calcoli di vicinato: valori più alti sono più precisi e più lenti.</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadrica</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>piccolo</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Forma del kernel di calcolo, da una stella a un quadrato.</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Il kernel di calcolo con la qualità e la forma scelte.</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Campionamento</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>basso</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Campionamento basso: il più veloce.</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate normal</source>
        <translation>Campionamento normale.</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate high</source>
        <translation>Campionamento alto: più fine, più lento.</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate ultra</source>
        <translation>Campionamento massimo: il più fine, il più lento.</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>Opzioni HDR</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Modalità di levigatura</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineare</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilineare</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilineare</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadrilineare</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Come vengono levigate le mappe dei pesi.</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Curva di esposizione</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>scuro</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>chiaro</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Curva con cui vengono ottimizzate le esposizioni, da scuro a chiaro.</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>La curva di esposizione.</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Opzioni di tone mapping</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Iterazioni</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Numero di passaggi di rifinitura del tone mapping.</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Conversione di luminanza</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Preimpostazioni</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Personalizzato</translation>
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
        <translation>Pesi di rosso, verde e blu nella luminosità di un pixel.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Peso del rosso; gli altri due seguono in modo che i tre facciano 100 %.</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Peso del verde; gli altri due seguono in modo che i tre facciano 100 %.</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Peso del blu; gli altri due seguono in modo che i tre facciano 100 %.</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>I colori prima della conversione.</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>La luminosità che i pesi scelti danno a questi colori.</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden:</source>
        <translation>Impossibile salvare le impostazioni:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>HDRPostProcessingDockWidget</source>
        <translation>&lt;h3&gt;Modalità esperto&lt;/h3&gt;&lt;p&gt;Modificate passo dopo passo la catena di tone mapping e filtri di post-elaborazione.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Aggiungete un metodo di tone mapping o un filtro dal menu contestuale degli elenchi.&lt;/li&gt;&lt;li&gt;Un clic su un passo ne mostra i cursori; l&apos;ordine dei passi determina il risultato.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;La catena modificata può essere salvata come preset personale.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;h3&gt;Combina preset&lt;/h3&gt;&lt;p&gt;Scegliete due preset: il preset combinato esegue prima i passi del primo e poi quelli del secondo. Il risultato appare a destra; &lt;b&gt;Combina&lt;/b&gt; chiede un nome e lo salva.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>HDRPresetsDockWidget</source>
        <translation>&lt;h3&gt;Preset&lt;/h3&gt;&lt;p&gt;Ogni riquadro mostra l&apos;immagine HDR con un preset di tone mapping e filtri. Un clic su un riquadro lo applica all&apos;anteprima; in modalità esperto lo si può poi modificare nei dettagli.&lt;/p&gt;&lt;p&gt;I piccoli pulsanti di un riquadro copiano, salvano, rinominano, eliminano o ripristinano un preset.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Avanzamento</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Si è verificato un errore: consultare il registro o continuare</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>HDRRAWDevelopmentWindow VERSION_NORMAL</source>
        <translation>&lt;h3&gt;Sviluppo RAW&lt;/h3&gt;&lt;p&gt;Questi passi preparano gli scatti prima della fusione: rimozione dei pixel caldi, ottimizzazione delle zone scure, bilanciamento del bianco, riduzione del rumore e conversione in uno spazio colore. Si aggiungono l&apos;allineamento degli scatti, l&apos;ottimizzazione dell&apos;esposizione e la rimozione dei fantasmi con la sua intensità.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>Spazio colore sRGB</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Spazio colore Adobe RGB</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>Spazio colore ProPhoto RGB</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB</source>
        <translation>Spazio colore Apple RGB</translation>
    </message>
    <message>
        <source>Colorspace Best RGB</source>
        <translation>Spazio colore Best RGB</translation>
    </message>
    <message>
        <source>Colorspace Wide Gamut RGB</source>
        <translation>Spazio colore Wide Gamut RGB</translation>
    </message>
    <message>
        <source>Colorspace Colormatch RGB</source>
        <translation>Spazio colore Colormatch RGB</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB</source>
        <translation>Spazio colore NTSC RGB</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB</source>
        <translation>Spazio colore PAL/SECAM RGB</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatico</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Luce di candela</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Lampadina 60 watt</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Lampadina 100 watt</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Lampadina 200 watt</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Lampada alogena</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Lampada fluorescente</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Sole del mattino/della sera</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Sole di tarda mattina/pomeriggio</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Sole di mezzogiorno</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>cielo coperto</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Nebbia</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Cielo azzurro (ombra)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>luce del cielo a nord</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>Sviluppo RAW</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Spazio colore</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Converte ogni immagine caricata nello spazio colore scelto.</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Lo spazio colore in cui vengono convertite le immagini.</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Bilanciamento del bianco</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Bilancia i colori di ogni immagine caricata su un colore di luce.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Sorgente luminosa dello scatto; «automatico» misura il bianco nell&apos;immagine.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Temperatura colore</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Digitare la temperatura colore in kelvin o sceglierla sulla striscia sottostante.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Riduzione del rumore</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Riduce il rumore di ogni immagine caricata.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>nitido</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>morbido</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Intensità della riduzione del rumore.</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>ridurre di più il rumore delle immagini scure</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Più un&apos;immagine è scura, più il suo rumore viene ridotto.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>correggere i pixel caldi</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Rimuove i singoli pixel troppo luminosi del sensore.</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Ottimizzazione dell&apos;esposizione</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Ottimizza le esposizioni della serie dopo il caricamento.</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>ottimizzare l&apos;esposizione</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Distribuisce le esposizioni uniformemente sull&apos;intervallo di luminosità.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>ottimizzare i colori delle zone scure</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Rimuove la dominante di colore delle zone scure.</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Allinea tra loro le esposizioni della serie dopo il caricamento.</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>correggere lo spostamento</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corregge uno spostamento delle immagini l&apos;una rispetto all&apos;altra.</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>ritagliare automaticamente le immagini allineate</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Ritaglia la serie sull&apos;area coperta da tutte le immagini spostate.</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>correggere movimento/ taglio/ rotazione</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corregge movimento, taglio e rotazione tra le immagini.</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>correggere i micro dettagli</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Corregge le minime deviazioni tra le immagini.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>bassa</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Precisione dell&apos;allineamento.</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Raggio di ricerca</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Fin dove l&apos;allineamento cerca gli spostamenti.</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>usare l&apos;algoritmo genetico</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Fino a quattro passate di allineamento che migliorano passo dopo passo.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correzione delle immagini fantasma</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Rimuove dopo il caricamento le immagini fantasma dei soggetti in movimento.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>usare i livelli di luminosità locali</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Confronta livelli di luminosità locali invece che globali.</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>debole</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Intensità della correzione delle immagini fantasma.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Ripristinare tutte le impostazioni predefinite.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Chiudere la finestra; le impostazioni sono già applicate.</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>La memoria disponibile non è sufficiente.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Impossibile caricare il file.</translation>
    </message>
    <message>
        <source>Bearbeitungsschritt wurde nicht ausgeführt</source>
        <translation>La fase di elaborazione non è stata eseguita</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Rimozione dei pixel caldi</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Ottimizzazione delle zone scure</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calcolo del bilanciamento del bianco</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calcolo della riduzione del rumore</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Impossibile ricaricare il file immagine</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Il file immagine ricaricato non ha la risoluzione corretta</translation>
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
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Caricamento immagini</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Preparazione immagini</translation>
    </message>
    <message>
        <source>HDR Erzeugung</source>
        <translation>Creazione HDR</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Salvataggio immagine</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Esportazione serie di esposizioni</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Allineamento immagini</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Ottimizzazione esposizione</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Rimozione fantasmi</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Salvataggio progetto</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Caricamento progetto</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Elaborazione batch</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Inizializzazione del sistema</translation>
    </message>
    <message>
        <source>Prüfe OpenCL</source>
        <translation>Verifica di OpenCL</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>ripristina</translation>
    </message>
</context>
</TS>
