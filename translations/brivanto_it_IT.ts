<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="de_DE">
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>È stato raggiunto il numero massimo di file immagine caricabili.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>Il file immagine caricato ha una risoluzione troppo bassa.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Il file immagine caricato non ha la risoluzione corrispondente.</translation>
    </message>
    <message>
        <source>Keine aktive Belichtung: es wurde kein HDR-Bild berechnet.</source>
        <translation>Nessuna esposizione attiva: non è stata calcolata alcuna immagine HDR.</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calcolo dell&apos;immagine HDR</translation>
    </message>
    <message>
        <source>Die Belichtung hat keine Bilddaten in dieser Größe; das HDR-Bild wurde nicht berechnet.</source>
        <translation>L&apos;esposizione non contiene un&apos;immagine di questa dimensione; l&apos;immagine HDR non è stata calcolata.</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Creazione delle mappe dei pesi</translation>
    </message>
    <message>
        <source>Dieses HDR-Verfahren kann nicht berechnet werden; das HDR-Bild wurde nicht berechnet.</source>
        <translation>Questo metodo HDR non può essere calcolato; l&apos;immagine HDR non è stata calcolata.</translation>
    </message>
    <message>
        <source>Die Gewichtungsmap konnte nicht berechnet werden (%1); das HDR-Bild wurde nicht berechnet.</source>
        <translation>Impossibile calcolare la mappa dei pesi (%1); l&apos;immagine HDR non è stata calcolata.</translation>
    </message>
    <message>
        <source>Normalisiere Gewichtungsmaps</source>
        <translation>Normalizzazione delle mappe dei pesi</translation>
    </message>
    <message>
        <source>Glätte Gewichtungsmaps</source>
        <translation>Levigatura delle mappe dei pesi</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusione della serie di esposizioni</translation>
    </message>
    <message>
        <source>Entrausche HDR-Bild</source>
        <translation>Riduzione del rumore dell&apos;immagine HDR</translation>
    </message>
    <message>
        <source>Automatischer Schwarz/Weißpunkt</source>
        <translation>Punto del nero e del bianco automatico</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Creazione della mappa di luminanza</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>Calcolo HDR completato</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Salvataggio del file di progetto.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compressione dell&apos;immagine della serie di esposizioni</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Attendere prego</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Errore di file:</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Impossibile scrivere un file</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Progetto salvato</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Caricamento del file di progetto.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Impossibile caricare il progetto</translation>
    </message>
    <message>
        <source>konnte nicht gelesen werden</source>
        <translation>non può essere letto</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Decompressione dell&apos;immagine della serie di esposizioni</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Creazione delle immagini di anteprima</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Creazione delle immagini sintetiche</translation>
    </message>
    <message>
        <source>Die Masterbelichtung des Projekts war ungültig; sie wurde neu gewählt: %1</source>
        <translation>L&apos;esposizione master del progetto non era valida; ne è stata scelta una nuova: %1</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>è stato allineato correttamente</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>memoria libera insufficiente</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>contiene un puntatore nullo</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contiene troppo poche informazioni</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>non richiede allineamento</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>non ha ottenuto alcun miglioramento</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calcolo dell&apos;allineamento per spostamento</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calcolo dell&apos;allineamento dei dettagli</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calcolo dell&apos;allineamento dei microdettagli</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>preparazione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Non è stato possibile caricare tutte le immagini.</translation>
    </message>
    <message>
        <source>Es wurde keine Bilddatei geladen.</source>
        <translation>Non è stato caricato alcun file immagine.</translation>
    </message>
    <message>
        <source>Ausrichtung fehlgeschlagen (%1)</source>
        <translation>allineamento non riuscito (%1)</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Calcolo dell&apos;allineamento delle immagini</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Riesposizione temporanea dell&apos;immagine master</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>viene riesposto temporaneamente</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Rimozione delle aree non necessarie</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Ripristino dell&apos;immagine master</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Creazione delle anteprime della serie</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calcolo dell&apos;ottimizzazione delle esposizioni</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Misurazione delle esposizioni</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Ottimizzazione delle esposizioni completata</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Rilevamento delle immagini fantasma</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Levigatura delle aree fantasma</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Progetto caricato</translation>
    </message>
    <message>
        <source>erwartet wird eine ganze Zahl von %1 bis %2</source>
        <translation>era atteso un numero intero da %1 a %2</translation>
    </message>
    <message>
        <source>der Schlüssel %1 hat den Wert „%2“; %3</source>
        <translation>la chiave %1 ha il valore «%2»; %3</translation>
    </message>
    <message>
        <source>der Schlüssel %1 fehlt; %2</source>
        <translation>manca la chiave %1; %2</translation>
    </message>
    <message>
        <source>erwartet wird eine Zahl von %1 bis %2</source>
        <translation>era atteso un numero da %1 a %2</translation>
    </message>
    <message>
        <source>die Schlüssel ExposureSeries/Width und ExposureSeries/Height geben %1 × %2 Bildpunkte an; erwartet werden höchstens %3 Bildpunkte</source>
        <translation>le chiavi ExposureSeries/Width e ExposureSeries/Height indicano %1 × %2 pixel; erano attesi al massimo %3 pixel</translation>
    </message>
    <message>
        <source>der Schlüssel ExposureSeries/Size hat den Wert %1; nur die ersten %2 Belichtungen werden geladen</source>
        <translation>la chiave ExposureSeries/Size ha il valore %1; vengono caricate solo le prime %2 esposizioni</translation>
    </message>
    <message>
        <source>die Gruppe %1 liegt hinter ExposureSeries/Size %2 und wird übergangen</source>
        <translation>il gruppo %1 si trova oltre ExposureSeries/Size %2 e viene ignorato</translation>
    </message>
    <message>
        <source>die Gruppe %1 fehlt (ExposureSeries/Size ist %2); die Belichtung erhält Standardwerte</source>
        <translation>manca il gruppo %1 (ExposureSeries/Size è %2); l&apos;esposizione riceve i valori predefiniti</translation>
    </message>
    <message>
        <source>alle %1 Belichtungen haben den Schlüssel Synthetic = true; erwartet wird mindestens eine geladene Belichtung</source>
        <translation>tutte le %1 esposizioni hanno la chiave Synthetic = true; era attesa almeno un&apos;esposizione caricata</translation>
    </message>
    <message>
        <source>die Bilddatei %1 fehlt oder ist beschädigt; erwartet werden %2 Bytes, wie ExposureSeries/Width und ExposureSeries/Height sie verlangen</source>
        <translation>il file immagine %1 manca o è danneggiato; erano attesi %2 byte, come richiedono ExposureSeries/Width e ExposureSeries/Height</translation>
    </message>
    <message>
        <source>kein Arbeitsspeicher für %1 Belichtungen zu %2 × %3 Bildpunkten</source>
        <translation>memoria insufficiente per %1 esposizioni di %2 × %3 pixel</translation>
    </message>
    <message>
        <source>die Datei %1 beginnt wie komprimierte Daten, ist aber keine; diese Angabe wird übergangen</source>
        <translation>il file %1 inizia come dati compressi ma non lo è; questa indicazione viene ignorata</translation>
    </message>
    <message>
        <source>die Datei %1 wird übergangen: sie ergänzt nur ein komprimiertes Bild, %2 ist aber unkomprimiert</source>
        <translation>il file %1 viene ignorato: completa solo un&apos;immagine compressa, ma %2 non è compresso</translation>
    </message>
    <message>
        <source>nicht lesbar und übergangen: %1</source>
        <translation>illeggibili e ignorati: %1</translation>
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
    <message>
        <source>Die Bilddaten ab Zeile %1 von %2 fehlen oder sind beschädigt; das Bild wird mit den lesbaren Daten geladen.</source>
        <translation>I dati dell’immagine dalla riga %1 di %2 in poi mancano o sono danneggiati; l’immagine viene caricata con i dati leggibili.</translation>
    </message>
    <message>
        <source>Die Bilddaten sind unvollständig oder beschädigt (%1); das Bild wird mit den lesbaren Daten geladen.</source>
        <translation>I dati dell’immagine sono incompleti o danneggiati (%1); l’immagine viene caricata con i dati leggibili.</translation>
    </message>
    <message>
        <source>Das Bild enthält keinen gültigen Farbwert (nur NaN) und erscheint schwarz.</source>
        <translation>L’immagine non contiene alcun valore di colore valido (solo NaN) e appare nera.</translation>
    </message>
</context>
<context>
    <name>CPostProcessing</name>
    <message>
        <source>Schritt nicht ausgeführt: %1 ist kein Post-Processing-Operator.</source>
        <translation>Passaggio non eseguito: %1 non è un operatore di post-elaborazione.</translation>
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
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe</source>
        <translation>Serie di esposizioni trovata nella cartella. Spuntatela per includerla nell&apos;elaborazione batch; clic destro per altre opzioni.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe Browser</source>
        <translation>Serie di esposizioni trovata nella cartella. Clic destro per aprirla come progetto.</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Apri come progetto</translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Disattiva la serie</translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation>Rimuovi la serie</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Sposta l&apos;immagine in una nuova serie</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Taglia l&apos;immagine</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Incolla l&apos;immagine</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Rimuovi l&apos;immagine</translation>
    </message>
    <message>
        <source>HDR Berechnung</source>
        <translation>Calcolo HDR</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>Impossibile caricare la serie di esposizioni.</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-elaborazione</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für das Post Processing.</source>
        <translation>Memoria insufficiente per la post-elaborazione.</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>abgeschlossen</source>
        <translation>completate</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>tempo residuo stimato</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minuto</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>secondo</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Salvataggio di</translation>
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
    <message>
        <source>Belichtungsreihen</source>
        <translation>Serie di esposizioni</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Elaborazione batch</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Cartella di origine:</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Scegli la cartella le cui immagini vengono raggruppate in serie.</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Raggruppamento:</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Scegli come raggruppare le immagini in serie: automaticamente per luminosità, contenuto e ora di scatto, oppure in gruppi di dimensione fissa.</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Gruppi automatici</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Immagini singole</translation>
    </message>
    <message>
        <source>2-Bilder Gruppierung</source>
        <translation>Gruppi di 2 immagini</translation>
    </message>
    <message>
        <source>3-Bilder Gruppierung</source>
        <translation>Gruppi di 3 immagini</translation>
    </message>
    <message>
        <source>4-Bilder Gruppierung</source>
        <translation>Gruppi di 4 immagini</translation>
    </message>
    <message>
        <source>5-Bilder Gruppierung</source>
        <translation>Gruppi di 5 immagini</translation>
    </message>
    <message>
        <source>6-Bilder Gruppierung</source>
        <translation>Gruppi di 6 immagini</translation>
    </message>
    <message>
        <source>7-Bilder Gruppierung</source>
        <translation>Gruppi di 7 immagini</translation>
    </message>
    <message>
        <source>8-Bilder Gruppierung</source>
        <translation>Gruppi di 8 immagini</translation>
    </message>
    <message>
        <source>9-Bilder Gruppierung</source>
        <translation>Gruppi di 9 immagini</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Includi le sottocartelle</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Esamina anche le sottocartelle della cartella di origine.</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Destinazione:</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Scegli la cartella in cui vengono scritti i risultati.</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Scegli il formato di file dei risultati.</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8 bit (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bit (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bit (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16 bit (*.png)</translation>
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
        <translation>TIFF 32 bit (*.tif32)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable Float Map 32 bit (*.pfm)</translation>
    </message>
    <message>
        <source>Dateien auf Festplatte umsortieren</source>
        <translation>Riordina i file sul disco</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Sposta i file di ogni serie in una cartella propria.</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation>Preset HDR:</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>La preimpostazione HDR con cui viene fusa ogni serie.</translation>
    </message>
    <message>
        <source>PP Voreinstellung:</source>
        <translation>Post-elaborazione:</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>La preimpostazione di post-elaborazione applicata a ogni risultato.</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Modalità panorama a 360 gradi</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Per i panorami a 360°: i filtri proseguono tra il bordo sinistro e quello destro, così non compare alcuna giunzione.</translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>Le serie di esposizioni trovate nella cartella di origine, le più recenti in alto.</translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation>Attiva tutte le serie</translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation>Includi tutte le serie nell&apos;elaborazione.</translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Disattiva tutte le serie</translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation>Escludi tutte le serie dall&apos;elaborazione.</translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>Rimuovi le serie di un&apos;immagine</translation>
    </message>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation>Rimuovi tutte le serie che contengono una sola immagine.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Ripristina i valori predefiniti dell&apos;elaborazione batch</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Chiudi l&apos;elaborazione batch</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Avvia l&apos;elaborazione batch</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Chiudi il browser delle serie</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser</source>
        <translation>Browser delle serie</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Scegliete cartelle di origine e di destinazione valide...</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Scegli la cartella di origine</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Scegli la cartella di destinazione</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>L&apos;ordinamento dei file batch è stato attivato.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Ricerca dei file nella cartella di origine.</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>La cartella di origine non contiene file immagine.</translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation>Ricerca di serie di esposizioni nella cartella...</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Creazione delle anteprime delle immagini trovate...</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation>Modificate le serie di esposizioni o avviate l&apos;elaborazione</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>avvio...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Avvio dell&apos;elaborazione in serie</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Annullamento in corso</translation>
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
        <translation>Luminanza</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Mostra la curva di luminanza</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Mostra il canale rosso</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Mostra il canale verde</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Mostra il canale blu</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulativo</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Mostra l&apos;istogramma cumulativo: ogni colonna somma tutti i valori più scuri</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Modalità anteprima attiva/disattiva</translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation>Calcolo in tempo reale attivo/disattivo</translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation>Ricalcola</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Mostra i pixel saturati</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Dimensione reale</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>piccolo</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>grande</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Mostra o nascondi gli strumenti di geometria e allineamento</translation>
    </message>
    <message>
        <source>horizontal spiegeln</source>
        <translation>Rifletti orizzontalmente</translation>
    </message>
    <message>
        <source>vertikal spiegeln</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen</source>
        <translation>Ruota di 90 gradi a sinistra</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen</source>
        <translation>Ruota di 90 gradi a destra</translation>
    </message>
    <message>
        <source>Align Verschiebung</source>
        <translation>Allinea: spostamento</translation>
    </message>
    <message>
        <source>Align Detail</source>
        <translation>Allinea: dettagli</translation>
    </message>
    <message>
        <source>m_pWeightZeroButton</source>
        <translation>Mostra l&apos;immagine senza i colori dei pesi</translation>
    </message>
    <message>
        <source>Weight blending</source>
        <translation>Fusione dei pesi</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>full</source>
        <translation>pieno</translation>
    </message>
    <message>
        <source>m_pWeightSlider</source>
        <translation>Quanto intensamente le mappe dei pesi vengono sovrapposte all&apos;immagine nei loro colori</translation>
    </message>
    <message>
        <source>m_pWeightFullButton</source>
        <translation>Mostra i colori dei pesi a piena intensità</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixel</translation>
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
        <translation>Posizione</translation>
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
        <translation>Carica serie di esposizioni</translation>
    </message>
    <message>
        <source>Einzelbild laden</source>
        <translation>Carica immagine singola</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MiaImmagine</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Salva immagine risultato</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Modalità anteprima! Ricalcolare a piena dimensione prima dell&apos;invio?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Modalità anteprima! Ricalcolare a piena dimensione?</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Preparazione del salvataggio.</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Esportazione della serie di esposizioni</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Esportazione della serie di esposizioni in corso.</translation>
    </message>
    <message>
        <source>App konnte nicht gestartet werden.</source>
        <translation>Impossibile avviare l&apos;applicazione.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Memoria insufficiente per il salvataggio.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Errore di file:</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>non è stato possibile crearlo</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Salvataggio riuscito</translation>
    </message>
    <message>
        <source>hat keine bekannte Dateiendung (.tif, .jpg, .tiff, .png, .hdr, .exr, .tif32, .pfm) und wurde nicht gespeichert.</source>
        <translation>non ha un&apos;estensione nota (.tif, .jpg, .tiff, .png, .hdr, .exr, .tif32, .pfm) e non è stato salvato.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>viene salvato come .tif a 8 bit.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>viene salvato come .jpg a 8 bit.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>viene salvato come .tiff a 16 bit.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>viene salvato come .png a 16 bit.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>viene salvato come HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>viene salvato come OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>viene salvato come .tif32 a 32 bit.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>viene salvato come .pfm a 32 bit.</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Modalità esperto</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Preimpostazioni</translation>
    </message>
    <message>
        <source>paintColorRedAct</source>
        <translation>Dipingi il colore di peso rosso</translation>
    </message>
    <message>
        <source>paintColorGreenAct</source>
        <translation>Dipingi il colore di peso verde</translation>
    </message>
    <message>
        <source>paintColorBlueAct</source>
        <translation>Dipingi il colore di peso blu</translation>
    </message>
    <message>
        <source>paintBrushAct</source>
        <translation>Pennello: aumenta il peso</translation>
    </message>
    <message>
        <source>paintSoftenAct</source>
        <translation>Ammorbidisci: leviga i pesi</translation>
    </message>
    <message>
        <source>paintFlatAct</source>
        <translation>Appiana: rimuovi i pesi dipinti</translation>
    </message>
    <message>
        <source>paintStampAct</source>
        <translation>Timbro: applica a tutte le esposizioni</translation>
    </message>
    <message>
        <source>paintEraseAct</source>
        <translation>Gomma: riduci il peso</translation>
    </message>
    <message>
        <source>paintSizeSmallAct</source>
        <translation>Dimensione pennello piccola</translation>
    </message>
    <message>
        <source>paintSizeSmallMediumAct</source>
        <translation>Dimensione pennello da piccola a media</translation>
    </message>
    <message>
        <source>paintSizeMediumAct</source>
        <translation>Dimensione pennello media</translation>
    </message>
    <message>
        <source>paintSizeMediumLargeAct</source>
        <translation>Dimensione pennello da media a grande</translation>
    </message>
    <message>
        <source>paintSizeLargeAct</source>
        <translation>Dimensione pennello grande</translation>
    </message>
    <message>
        <source>paintFullDeGhostAct</source>
        <translation>Rimozione automatica dei fantasmi per tutti i pesi</translation>
    </message>
    <message>
        <source>paintFullEraseAct</source>
        <translation>Cancella tutti i pesi dipinti</translation>
    </message>
    <message>
        <source>Weightmaps löschen</source>
        <translation>Cancella le mappe dei pesi</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht werden?</source>
        <translation>Cancellare davvero i pesi attuali?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur</source>
        <translation>rimozione automatica dei fantasmi</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MioProgetto</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Progetto non salvato. Salvare?</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Carica progetto</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>File del progetto incompleti.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>I file del progetto non sono compatibili.</translation>
    </message>
    <message>
        <source>Projekt konnte nicht geladen werden.</source>
        <translation>Impossibile caricare il progetto.</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische Geisterbildkorrektur ersetzt werden?</source>
        <translation>Eliminare davvero i pesi attuali e sostituirli con una correzione automatica delle immagini fantasma?</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calcolo del post-processing</translation>
    </message>
    <message>
        <source>Kein Post-Processing gewählt: es wurde nichts gespeichert.</source>
        <translation>Nessun post-processing scelto: non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>Das Projekt wurde nur teilweise geladen. Beim Speichern wird nach einem neuen Namen gefragt; die Projektdateien bleiben unverändert.</source>
        <translation>Il progetto è stato caricato solo in parte. Al salvataggio verrà chiesto un nuovo nome; i file del progetto restano invariati.</translation>
    </message>
    <message>
        <source>Die Hilfe konnte nicht geöffnet werden.</source>
        <translation>Impossibile aprire la guida.</translation>
    </message>
    <message>
        <source>Die Homepage konnte nicht geöffnet werden.</source>
        <translation>Impossibile aprire la homepage.</translation>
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
    <name>HDRPositionPicker</name>
    <message>
        <source>eSplGradation custom</source>
        <translation>personalizzato</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>lineare</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>sovraesposto</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>sottoesposto</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>comprimere</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>espandere</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>comprimere molto</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>sovraespandere</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>personalizzato</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>ovunque</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>luci</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>mezzitoni</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>ombre</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>luci e ombre</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>salita dolce</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>discendente</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Contagocce</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>mostra tutti i filtri</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Filtri dei bordi</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Filtri geometrici</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Filtri di esposizione</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Filtri di colore</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Filtri di smussatura</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Filtri artistici</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>nascondi tutti i filtri</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>HDRPostProcessingDockWidget</source>
        <translation>&lt;h3&gt;Modalità esperto&lt;/h3&gt;&lt;p&gt;Modificate passo dopo passo la catena di tone mapping e filtri di post-elaborazione.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Aggiungete un metodo di tone mapping o un filtro dal menu contestuale degli elenchi.&lt;/li&gt;&lt;li&gt;Un clic su un passo ne mostra i cursori; l&apos;ordine dei passi determina il risultato.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;La catena modificata può essere salvata come preset personale.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Operatori di tone mapping: un doppio clic o il menu contestuale aggiunge un operatore ai filtri scelti.</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Filtri di rifinitura</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Filtri di rifinitura: un doppio clic aggiunge un filtro; il menu contestuale mostra e nasconde i gruppi di filtri.</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Filtri dei bordi</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Filtri geometrici</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Filtri di esposizione</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtri di colore</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Filtri di smussatura</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>Filtri artistici</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>mostra tutti</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>nascondi tutti</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Conversione in grigio</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Tonalità</translation>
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
        <translation>Tonalità che appare più chiara nell&apos;immagine in grigio.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>chiaro</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Quanto viene schiarita la tonalità scelta.</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Tipo di pellicola</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Tipo di pellicola applicato a ogni preimpostazione.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Applica il tipo di pellicola prima dei filtri scelti.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Applica il tipo di pellicola dopo i filtri scelti.</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Filtri scelti</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>I filtri applicati all&apos;immagine uno dopo l&apos;altro. La spunta attiva e disattiva un filtro; trascinate le voci per cambiare l&apos;ordine.</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>attiva tutti i filtri scelti</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>attiva i filtri fino a quello selezionato</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>attiva solo il filtro selezionato</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>disattiva tutti i filtri scelti</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Modalità panorama a 360 gradi</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Per i panorami a 360°: i filtri proseguono tra il bordo sinistro e quello destro, così non compare alcuna giunzione.</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacità con cui il risultato del filtro viene sovrapposto all&apos;immagine.</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>nessun parametro disponibile</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Modalità esperto</translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation>Rimuovi operatore</translation>
    </message>
    <message>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation>Rimuovere l&apos;operatore &quot;%1&quot; dall&apos;elenco?</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Rimuovi tutti gli operatori</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Rimuovere tutti gli operatori dall&apos;elenco?</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;h3&gt;Combina preset&lt;/h3&gt;&lt;p&gt;Scegliete due preset: il preset combinato esegue prima i passi del primo e poi quelli del secondo. Il risultato appare a destra; &lt;b&gt;Combina&lt;/b&gt; chiede un nome e lo salva.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combina preimpostazioni</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Prima preimpostazione; i suoi passi vengono eseguiti per primi.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Anteprima della preimpostazione A</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Seconda preimpostazione; i suoi passi seguono quelli di A.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Anteprima della preimpostazione B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Anteprima della combinazione: i passi di A seguiti da quelli di B</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combina</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Salva la combinazione come nuova preimpostazione</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Chiudi senza combinare</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht angelegt werden: %1</source>
        <translation>Impossibile creare la preimpostazione: %1</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Inserisci un nome:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden: %1</source>
        <translation>Impossibile salvare la preimpostazione: %1</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Voreinstellungen</source>
        <translation>Preimpostazioni</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Salva impostazioni</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden: %1</source>
        <translation>Impossibile salvare la preimpostazione: %1</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Rinomina preimpostazione</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Inserisci un nuovo nome:</translation>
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
        <source>Voreinstellung kopieren</source>
        <translation>Copia preimpostazione</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Inserisci un nome:</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>copia</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Elimina preimpostazione</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Eliminare davvero la preimpostazione &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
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
        <translation>&lt;h3&gt;Preset&lt;/h3&gt;&lt;p&gt;Ogni riquadro mostra l&apos;immagine HDR con un preset di tone mapping e filtri. Un clic su un riquadro lo applica all&apos;anteprima; in modalità esperto lo si può poi modificare nei dettagli.&lt;/p&gt;&lt;p&gt;I piccoli pulsanti di un riquadro copiano, salvano, rinominano, eliminano o ripristinano un preset.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Naturale</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surreale</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Paesaggio</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architettura</translation>
    </message>
    <message>
        <source>Monochrom</source>
        <translation>Monocromatico</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Artistico</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combina</translation>
    </message>
    <message>
        <source>tooltip Votreinstellungen kombinieren</source>
        <translation>Combina due preimpostazioni in una nuova</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Fai clic sull&apos;immagine per applicare questa preimpostazione</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht angelegt werden: %1</source>
        <translation>Impossibile creare la preimpostazione: %1</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gelöscht werden: %1</source>
        <translation>Impossibile eliminare la preimpostazione: %1</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Preimpostazioni importate:</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Preimpostazioni già presenti:</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Preimpostazioni incompatibili:</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Preimpostazioni difettose:</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Importa preimpostazioni</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Importazione preimpostazioni</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Esporta preimpostazione</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden: %1</source>
        <translation>Impossibile salvare la preimpostazione: %1</translation>
    </message>
    <message>
        <source>Voreinstellung „%1“ (%2): der Schritt Operator_%3 nennt „%4“, keinen Post-Processing-Operator; er wird übergangen.</source>
        <translation>Preimpostazione «%1» (%2): il passo Operator_%3 nomina «%4», che non è un operatore di post-elaborazione; il passo viene ignorato.</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Preimpostazioni</translation>
    </message>
    <message>
        <source>die Kopie %1 der Voreinstellung „%2“ (Zeitstempel %3) passt zu keiner Voreinstellung der Galerie; sie wird übergangen</source>
        <translation>la copia %1 della preimpostazione «%2» (marca temporale %3) non corrisponde a nessuna preimpostazione della galleria; viene ignorata</translation>
    </message>
    <message>
        <source>die Kopie %1 der Voreinstellung „%2“ nennt im Schritt Operator_%3 den Filter „%4“, den es nicht gibt; der Schritt wird übergangen</source>
        <translation>la copia %1 della preimpostazione «%2» nomina nel passo Operator_%3 il filtro «%4», che non esiste; il passo viene ignorato</translation>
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
    <message>
        <source>Bitte die Hinweise lesen, dann fortfahren</source>
        <translation>Leggere le note, poi continuare</translation>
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
        <translation>Temperatura</translation>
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
        <translation>ritaglio automatico immagini allineate</translation>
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
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>aggiungi</translation>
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
        <translation>Memoria disponibile insufficiente.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Errore critico</translation>
    </message>
</context>
<context>
    <name>IProject</name>
    <message>
        <source>der Schlüssel %1 steht mehrmals in der Datei; es gilt der letzte Wert „%2“, die übrigen werden übergangen</source>
        <translation>la chiave %1 compare più volte nel file; vale l&apos;ultimo valore «%2», gli altri vengono ignorati</translation>
    </message>
    <message>
        <source>Projekt %1 nicht geladen: %2</source>
        <translation>Progetto %1 non caricato: %2</translation>
    </message>
    <message>
        <source>Projekt %1 nur teilweise geladen: %2</source>
        <translation>Progetto %1 caricato solo in parte: %2</translation>
    </message>
    <message>
        <source>Projekt %1: %2</source>
        <translation>Progetto %1: %2</translation>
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
        <translation>Comprime la gamma dinamica attraverso i gradienti dell&apos;immagine: i bordi restano, mentre le grandi differenze di luminosità vengono ridotte.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Raggio</translation>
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
        <source>tooltip TM Radius</source>
        <translation>Dimensione dell&apos;intorno valutato per ogni pixel.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensità</translation>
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
        <source>tooltip TM Intensität</source>
        <translation>Intensità dell&apos;effetto.</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Compressione delle luci</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>debole</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation>Quanto vengono compresse le zone chiare.</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macrodettaglio</translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation>Contrasto delle strutture grandi.</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Microdettaglio</translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation>Contrasto delle strutture fini.</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Mascheratura</translation>
    </message>
    <message>
        <source>tooltip TM Maskierung</source>
        <translation>Curva che stabilisce a quale luminosità agisce il filtro (in basso: per niente, in alto: completamente).</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert</source>
        <translation>Tone mapping media</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTMmeanlog</source>
        <translation>Rapporta ogni pixel alla media logaritmica del suo intorno; compressione tonale dall&apos;aspetto naturale.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Exponent</source>
        <translation>Tone mapping media esponenziale</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTMmeanexp</source>
        <translation>Come l&apos;operatore media, ma pesa l&apos;intorno in modo esponenziale; contrasto locale più forte.</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Tone mapping sigmoide</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTMsigmoid</source>
        <translation>Mappa la luminosità rispetto all&apos;intorno con una curva a S; transizioni morbide nelle luci e nelle ombre.</translation>
    </message>
    <message>
        <source>Tonemapping Surreal</source>
        <translation>Tone mapping surreale</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTMmeandiff</source>
        <translation>Accentua la differenza di ogni pixel dalla media del suo intorno; un aspetto HDR marcato e surreale.</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Esaltazione dei bordi</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelEnhance</source>
        <translation>Rafforza i bordi e i dettagli entro il raggio scelto.</translation>
    </message>
    <message>
        <source>tooltip EN Kantenverstärker Radius</source>
        <translation>Dimensione dell&apos;intorno valutato per ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip EN Kantenverstärker Makrodetail</source>
        <translation>Contrasto delle strutture grandi.</translation>
    </message>
    <message>
        <source>tooltip EN Kantenverstärker Mikrodetail</source>
        <translation>Contrasto delle strutture fini.</translation>
    </message>
    <message>
        <source>tooltip EN Kantenverstärker Maskierung</source>
        <translation>Curva che stabilisce a quale luminosità agisce il filtro (in basso: per niente, in alto: completamente).</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Esaltazione dei bordi con tonalità</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorEnhance</source>
        <translation>Rafforza i bordi e colora i dettagli rafforzati con la tonalità scelta.</translation>
    </message>
    <message>
        <source>tooltip EN Farbton Kantenverstärker Radius</source>
        <translation>Dimensione dell&apos;intorno valutato per ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip EN Farbton Kantenverstärker Makrodetail</source>
        <translation>Contrasto delle strutture grandi.</translation>
    </message>
    <message>
        <source>tooltip EN Farbton Kantenverstärker Mikrodetail</source>
        <translation>Contrasto delle strutture fini.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>tooltip EN Farbton Kantenverstärker Farbton</source>
        <translation>Colore usato dal filtro; sceglietelo sulla ruota dei colori o con il contagocce dall&apos;immagine.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Aumenta nitidezza</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelSharpen</source>
        <translation>Aumenta la nitidezza delle strutture fini dell&apos;immagine.</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Forza</translation>
    </message>
    <message>
        <source>tooltip EN Schärfen Stärke</source>
        <translation>Forza dell&apos;effetto.</translation>
    </message>
    <message>
        <source>tooltip EN Schärfen Maskierung</source>
        <translation>Curva che stabilisce a quale luminosità agisce il filtro (in basso: per niente, in alto: completamente).</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Riduzione rumore</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelDeNoiseAverage</source>
        <translation>Riduce il rumore facendo la media dei pixel vicini.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Nitidezza</translation>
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
        <source>tooltip EN Entrauschen Schärfe</source>
        <translation>Quanto nitido o morbido diventa il risultato.</translation>
    </message>
    <message>
        <source>tooltip EN Entrauschen Maskierung</source>
        <translation>Curva che stabilisce a quale luminosità agisce il filtro (in basso: per niente, in alto: completamente).</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Riduzione rumore (mediana)</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelDeNoiseMedian</source>
        <translation>Riduce il rumore e i valori anomali isolati con un filtro mediano.</translation>
    </message>
    <message>
        <source>tooltip EN Entrauschen (Median) Schärfe</source>
        <translation>Quanto nitido o morbido diventa il risultato.</translation>
    </message>
    <message>
        <source>tooltip EN Entrauschen (Median) Maskierung</source>
        <translation>Curva che stabilisce a quale luminosità agisce il filtro (in basso: per niente, in alto: completamente).</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Riduzione rumore del cielo</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelSkySmooth</source>
        <translation>Leviga le zone vicine al colore del cielo, come un cielo rumoroso, e lascia intatti i bordi.</translation>
    </message>
    <message>
        <source>tooltip EN Himmel entrauschen Radius</source>
        <translation>Dimensione dell&apos;intorno valutato per ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip EN Himmel entrauschen Schärfe</source>
        <translation>Quanto nitido o morbido diventa il risultato.</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Colore del cielo</translation>
    </message>
    <message>
        <source>tooltip EN Himmel entrauschen Himmelfarbe</source>
        <translation>Colore del cielo il cui rumore viene levigato.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelRotate</source>
        <translation>Ruota l&apos;immagine attorno al centro, la torce e la ingrandisce.</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>links</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>destra</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Winkel</source>
        <translation>Angolo di rotazione dell&apos;immagine.</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Torsione</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Twist</source>
        <translation>Torsione a vortice verso il centro.</translation>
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
        <translation>Ingrandimento che riempie i bordi vuoti.</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zentrum</source>
        <translation>Centro dell&apos;effetto nell&apos;immagine.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Correzione obiettivo</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelLensCorrection</source>
        <translation>Corregge la distorsione a barile o a cuscinetto di un obiettivo.</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Stärke</source>
        <translation>Forza dell&apos;effetto.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Position</source>
        <translation>Posizione dell&apos;effetto nell&apos;immagine.</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelAirbag</source>
        <translation>Gonfia l&apos;immagine verso l&apos;esterno attorno alla posizione scelta.</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Distorsione</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Verzerrung</source>
        <translation>Forza del rigonfiamento.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation>Ingrandimento che riempie i bordi vuoti.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Position</source>
        <translation>Posizione dell&apos;effetto nell&apos;immagine.</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>punto del nero/bianco automatico</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelautomaticbwpoint</source>
        <translation>Estende la luminosità in modo che l&apos;immagine usi l&apos;intera gamma dal nero al bianco.</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Luminosità contrasto gamma</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelBasicTools</source>
        <translation>Regola luminosità, contrasto e gamma dell&apos;immagine.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>tooltip EX Helligkeit Kontrast Gamma Helligkeit</source>
        <translation>Schiarisce o scurisce l&apos;immagine.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>tooltip EX Helligkeit Kontrast Gamma Kontrast</source>
        <translation>Differenza tra zone chiare e scure.</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correzione gamma</translation>
    </message>
    <message>
        <source>geringer</source>
        <translation>più debole</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>più forte</translation>
    </message>
    <message>
        <source>tooltip EX Helligkeit Kontrast Gamma Gamma Korrektur</source>
        <translation>Schiarisce o scurisce i mezzitoni; il nero e il bianco restano.</translation>
    </message>
    <message>
        <source>tooltip EX Helligkeit Kontrast Gamma Maskierung</source>
        <translation>Curva che stabilisce a quale luminosità agisce il filtro (in basso: per niente, in alto: completamente).</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Regola luci/ombre</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelLightShadow</source>
        <translation>Taglia luci e ombre e le schiarisce o scurisce separatamente.</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Taglia le luci</translation>
    </message>
    <message>
        <source>50% grau</source>
        <translation>grigio 50%</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>tooltip EX Licht/Schatten anpassen Lichter abschneiden</source>
        <translation>Luminosità a partire dalla quale i pixel diventano bianchi.</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Taglia le ombre</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>tooltip EX Licht/Schatten anpassen Schatten abschneiden</source>
        <translation>Luminosità al di sotto della quale i pixel diventano neri.</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Regola le luci</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>più scuro</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>più chiaro</translation>
    </message>
    <message>
        <source>tooltip EX Licht/Schatten anpassen Lichter anpassen</source>
        <translation>Schiarisce o scurisce le luci.</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Regola le ombre</translation>
    </message>
    <message>
        <source>tooltip EX Licht/Schatten anpassen Schatten anpassen</source>
        <translation>Schiarisce o scurisce le ombre.</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>punto del nero/bianco manuale</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelmanualbwpoint</source>
        <translation>Imposta a mano il punto del nero e del bianco; i valori intermedi vengono estesi.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Punto del nero</translation>
    </message>
    <message>
        <source>tooltip EX manueller Schwarz/Weißpunkt Schwarzpunkt</source>
        <translation>Luminosità che diventa nera.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Punto del bianco</translation>
    </message>
    <message>
        <source>tooltip EX manueller Schwarz/Weißpunkt Weißpunkt</source>
        <translation>Luminosità che diventa bianca.</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignettatura</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelVignette</source>
        <translation>Scurisce o schiarisce i bordi dell&apos;immagine attorno al centro scelto.</translation>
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
        <source>tooltip EX Vignettierung Intensität</source>
        <translation>Intensità dell&apos;effetto.</translation>
    </message>
    <message>
        <source>tooltip EX Vignettierung Schärfe</source>
        <translation>Durezza della transizione della vignettatura.</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Proporzioni</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>cerchio</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>immagine</translation>
    </message>
    <message>
        <source>tooltip EX Vignettierung Seitenverhältnis</source>
        <translation>Forma della vignettatura, dal cerchio alle proporzioni dell&apos;immagine.</translation>
    </message>
    <message>
        <source>tooltip EX Vignettierung Position</source>
        <translation>Posizione dell&apos;effetto nell&apos;immagine.</translation>
    </message>
    <message>
        <source>tooltip EX Vignettierung Farbton</source>
        <translation>Colore della vignettatura.</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Curva tonale</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelGradationLagrange</source>
        <translation>Modifica la luminosità tramite una curva tonale liberamente regolabile.</translation>
    </message>
    <message>
        <source>tooltip EX Gradationskurve Gradationskurve</source>
        <translation>Curva dalla vecchia luminosità (orizzontale) alla nuova (verticale).</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Conversione in scala di grigi</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelGreyscale</source>
        <translation>Converte l&apos;immagine in scala di grigi; le quote stabiliscono quanto diventa chiara ogni gamma di colori.</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Quota di rosso</translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Rotanteil</source>
        <translation>Luminosità delle zone rosse nell&apos;immagine in grigio.</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Quota di giallo</translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Gelbanteil</source>
        <translation>Luminosità delle zone gialle nell&apos;immagine in grigio.</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Quota di verde</translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Grünanteil</source>
        <translation>Luminosità delle zone verdi nell&apos;immagine in grigio.</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Quota di ciano</translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Cyananteil</source>
        <translation>Luminosità delle zone ciano nell&apos;immagine in grigio.</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Quota di blu</translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Blauanteil</source>
        <translation>Luminosità delle zone blu nell&apos;immagine in grigio.</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Quota di viola</translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Violettanteil</source>
        <translation>Luminosità delle zone viola nell&apos;immagine in grigio.</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Aggiungi grana</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelAddGrain</source>
        <translation>Aggiunge la grana della pellicola.</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grana</translation>
    </message>
    <message>
        <source>tooltip EX Körnung hinzufügen Körnung</source>
        <translation>Forza della grana.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Levigatura</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>debole</translation>
    </message>
    <message>
        <source>tooltip EX Körnung hinzufügen Glättung</source>
        <translation>Dimensione dei granuli.</translation>
    </message>
    <message>
        <source>tooltip EX Körnung hinzufügen Maskierung</source>
        <translation>Curva che stabilisce a quale luminosità agisce il filtro (in basso: per niente, in alto: completamente).</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach bypass</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelBleachBypass</source>
        <translation>Imita il bleach bypass: più contrasto, meno colore.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>spento</translation>
    </message>
    <message>
        <source>tooltip EX Bleach Bypass Stärke</source>
        <translation>Forza dell&apos;effetto.</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Desaturazione</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>colorato</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>incolore</translation>
    </message>
    <message>
        <source>tooltip EX Bleach Bypass Entfärbung</source>
        <translation>Quanto vengono rimossi i colori.</translation>
    </message>
    <message>
        <source>tooltip EX Bleach Bypass Maskierung</source>
        <translation>Curva che stabilisce a quale luminosità agisce il filtro (in basso: per niente, in alto: completamente).</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Velatura luminosa</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelVeilingGlare</source>
        <translation>Aggiunge il velo di luce che le zone chiare producono in un obiettivo.</translation>
    </message>
    <message>
        <source>tooltip EX Veiling Glare Radius</source>
        <translation>Dimensione dell&apos;intorno valutato per ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip EX Veiling Glare Stärke</source>
        <translation>Forza dell&apos;effetto.</translation>
    </message>
    <message>
        <source>tooltip EX Veiling Glare Maskierung</source>
        <translation>Curva che stabilisce a quale luminosità agisce il filtro (in basso: per niente, in alto: completamente).</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation>bilanciamento del bianco locale automatico</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelLocalWhitebalance</source>
        <translation>Rimuove automaticamente le dominanti di colore, zona per zona.</translation>
    </message>
    <message>
        <source>tooltip CO automatischer lokaler Weißabgleich Radius</source>
        <translation>Dimensione dell&apos;intorno valutato per ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip CO automatischer lokaler Weißabgleich Stärke</source>
        <translation>Forza dell&apos;effetto.</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>correggi l&apos;aberrazione cromatica</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelChromaticAberration</source>
        <translation>Riduce le frange colorate lungo i bordi.</translation>
    </message>
    <message>
        <source>tooltip CO chromatische Aberrationen korrigieren Radius</source>
        <translation>Dimensione dell&apos;intorno valutato per ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip CO chromatische Aberrationen korrigieren Schärfe</source>
        <translation>Quanto nitido o morbido diventa il risultato.</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Vividezza</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorIntensity</source>
        <translation>Aumenta o riduce la saturazione dei colori.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Stärke</source>
        <translation>Forza dell&apos;effetto.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Maskierung</source>
        <translation>Curva che stabilisce a quale luminosità agisce il filtro (in basso: per niente, in alto: completamente).</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Temperatura di colore</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorTemperature</source>
        <translation>Sposta i colori verso toni più freddi o più caldi.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>freddo</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>caldo</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Temperatur</source>
        <translation>Temperatura di colore in kelvin.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Maskierung</source>
        <translation>Curva che stabilisce a quale luminosità agisce il filtro (in basso: per niente, in alto: completamente).</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>tinta grigia</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorTint</source>
        <translation>Sbianca i colori verso un tono grigiastro.</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Sbiancamento</translation>
    </message>
    <message>
        <source>tooltip CO graue Tinte Bleichung</source>
        <translation>Quanto vengono sbiancati i colori.</translation>
    </message>
    <message>
        <source>tooltip CO graue Tinte Maskierung</source>
        <translation>Curva che stabilisce a quale luminosità agisce il filtro (in basso: per niente, in alto: completamente).</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Tonalità saturazione esposizione</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHSL</source>
        <translation>Ruota la tonalità e modifica saturazione ed esposizione.</translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation>ruota a sinistra</translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation>ruota a destra</translation>
    </message>
    <message>
        <source>tooltip CO Farbton Sättigung Belichtung Farbton</source>
        <translation>Colore usato dal filtro; sceglietelo sulla ruota dei colori o con il contagocce dall&apos;immagine.</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>tooltip CO Farbton Sättigung Belichtung Sättigung</source>
        <translation>Saturazione del colore.</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Esposizione</translation>
    </message>
    <message>
        <source>tooltip CO Farbton Sättigung Belichtung Belichtung</source>
        <translation>Luminosità dei colori.</translation>
    </message>
    <message>
        <source>tooltip CO Farbton Sättigung Belichtung Maskierung</source>
        <translation>Curva che stabilisce a quale luminosità agisce il filtro (in basso: per niente, in alto: completamente).</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Colora luci/ombre</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorLightShadow</source>
        <translation>Rafforza separatamente il colore delle luci e delle ombre.</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Colora le luci</translation>
    </message>
    <message>
        <source>tooltip CO Licht/Schatten färben Lichter färben</source>
        <translation>Intensità cromatica delle luci.</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Colora le ombre</translation>
    </message>
    <message>
        <source>tooltip CO Licht/Schatten färben Schatten färben</source>
        <translation>Intensità cromatica delle ombre.</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Negativo</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelNegative</source>
        <translation>Inverte tutti i colori.</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>bilanciamento del bianco manuale</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelWhitebalance</source>
        <translation>Rimuove una dominante di colore; scegliete un colore che deve essere neutro.</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>tooltip CO manueller Weißabgleich Farbe</source>
        <translation>Colore che deve diventare grigio neutro.</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Bilanciamento colore</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorBalance</source>
        <translation>Sposta i colori tra colori opposti.</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Ciano-rosso</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Cyan-Rot</source>
        <translation>Sposta i colori tra ciano e rosso.</translation>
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
        <translation>Sposta i colori tra magenta e verde.</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Giallo-blu</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Gelb-Blau</source>
        <translation>Sposta i colori tra giallo e blu.</translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation>Riflettore fotografico</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelAddReflector</source>
        <translation>Illumina l&apos;immagine come un riflettore con luce colorata dalla posizione scelta.</translation>
    </message>
    <message>
        <source>tooltip CO Foto-Reflektor Position</source>
        <translation>Posizione del riflettore.</translation>
    </message>
    <message>
        <source>tooltip CO Foto-Reflektor Farbe</source>
        <translation>Colore della luce riflessa.</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Viraggio seppia</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelSepia</source>
        <translation>Vira l&apos;immagine in un&apos;unica tonalità scelta.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Tönung Maskierung</source>
        <translation>Curva che stabilisce a quale luminosità agisce il filtro (in basso: per niente, in alto: completamente).</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Tönung Farbton</source>
        <translation>Colore usato dal filtro; sceglietelo sulla ruota dei colori o con il contagocce dall&apos;immagine.</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Tavolozza dei colori</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorPalette</source>
        <translation>Rafforza o attenua singole gamme di colori.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Rot</source>
        <translation>Forza dei toni rossi.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Orange</source>
        <translation>Forza dei toni arancioni.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Gelb</source>
        <translation>Forza dei toni gialli.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Grün</source>
        <translation>Forza dei toni verdi.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Azzurro cielo</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Himmelblau</source>
        <translation>Forza dei toni azzurro cielo.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Blu reale</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Königsblau</source>
        <translation>Forza dei toni blu reale.</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Lilla</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Lila</source>
        <translation>Forza dei toni lilla.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Magenta</source>
        <translation>Forza dei toni magenta.</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Bagliore dell&apos;immagine</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelImageBloom</source>
        <translation>Fa irradiare dolcemente le zone chiare nel loro intorno.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Radius</source>
        <translation>Dimensione dell&apos;intorno valutato per ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Stärke</source>
        <translation>Forza dell&apos;effetto.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Temperatur</source>
        <translation>Temperatura di colore in kelvin.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Maskierung</source>
        <translation>Curva che stabilisce a quale luminosità agisce il filtro (in basso: per niente, in alto: completamente).</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>sfocatura che preserva i bordi</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelImageSmooth</source>
        <translation>Sfoca mantenendo i bordi.</translation>
    </message>
    <message>
        <source>tooltip SM kantenerhaltende Weichzeichnung Radius</source>
        <translation>Dimensione dell&apos;intorno valutato per ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip SM kantenerhaltende Weichzeichnung Schärfe</source>
        <translation>Quanto nitido o morbido diventa il risultato.</translation>
    </message>
    <message>
        <source>tooltip SM kantenerhaltende Weichzeichnung Maskierung</source>
        <translation>Curva che stabilisce a quale luminosità agisce il filtro (in basso: per niente, in alto: completamente).</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Sfocatura per tonalità</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorSmooth</source>
        <translation>Sfoca le zone vicine alla tonalità scelta.</translation>
    </message>
    <message>
        <source>tooltip SM Farbton Weichzeichnung Radius</source>
        <translation>Dimensione dell&apos;intorno valutato per ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip SM Farbton Weichzeichnung Schärfe</source>
        <translation>Quanto nitido o morbido diventa il risultato.</translation>
    </message>
    <message>
        <source>tooltip SM Farbton Weichzeichnung Farbton</source>
        <translation>Colore usato dal filtro; sceglietelo sulla ruota dei colori o con il contagocce dall&apos;immagine.</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Messa a fuoco</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelFocus</source>
        <translation>Sfoca l&apos;immagine al di fuori di una zona nitida attorno al centro.</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Weichzeichnung</source>
        <translation>Forza della sfocatura al di fuori della zona nitida.</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Radius</source>
        <translation>Dimensione della zona nitida attorno al centro.</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Zentrum</source>
        <translation>Centro dell&apos;effetto nell&apos;immagine.</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation>Immagine di cera</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelWaxPaint</source>
        <translation>Fa sembrare l&apos;immagine modellata nella cera.</translation>
    </message>
    <message>
        <source>tooltip AR Wachsbild Radius</source>
        <translation>Dimensione dell&apos;intorno valutato per ogni pixel.</translation>
    </message>
    <message>
        <source>tooltip AR Wachsbild Schärfe</source>
        <translation>Quanto nitido o morbido diventa il risultato.</translation>
    </message>
    <message>
        <source>tooltip AR Wachsbild Position</source>
        <translation>Direzione da cui la luce cade sulla cera.</translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation>Stile fumetto</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelComicPaint</source>
        <translation>Disegna l&apos;immagine in stile fumetto con contorni e pochi livelli di colore.</translation>
    </message>
    <message>
        <source>tooltip AR Comic-Stil Radius</source>
        <translation>Dimensione dell&apos;intorno valutato per ogni pixel.</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Spessore della linea</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>sottile</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>spesso</translation>
    </message>
    <message>
        <source>tooltip AR Comic-Stil Linienstärke</source>
        <translation>Spessore delle linee disegnate.</translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation>Solarizzazione</translation>
    </message>
    <message>
        <source>tooltip AR Comic-Stil Solarisierung</source>
        <translation>Inversione dei toni chiari.</translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>pochi</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>tutti</translation>
    </message>
    <message>
        <source>tooltip AR Comic-Stil Abstufungen</source>
        <translation>Numero di livelli di colore.</translation>
    </message>
    <message>
        <source>tooltip AR Comic-Stil Farbe</source>
        <translation>Colore dei contorni.</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Disegno a matita</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelPencilPaint</source>
        <translation>Trasforma l&apos;immagine in un disegno a matita.</translation>
    </message>
    <message>
        <source>tooltip AR Bleistiftzeichnung Linienstärke</source>
        <translation>Spessore delle linee disegnate.</translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation>Durezza della linea</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>duro</translation>
    </message>
    <message>
        <source>tooltip AR Bleistiftzeichnung Linienhärte</source>
        <translation>Durezza delle linee disegnate.</translation>
    </message>
    <message>
        <source>tooltip AR Bleistiftzeichnung Maskierung</source>
        <translation>Curva che stabilisce a quale luminosità agisce il filtro (in basso: per niente, in alto: completamente).</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt-shift</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTiltShift</source>
        <translation>Sfoca l&apos;immagine al di fuori di una fascia, così che sembri un modellino in miniatura.</translation>
    </message>
    <message>
        <source>tooltip AR Tilt Shift Radius</source>
        <translation>Dimensione dell&apos;intorno valutato per ogni pixel.</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>tooltip AR Tilt Shift Breite</source>
        <translation>Larghezza della fascia nitida.</translation>
    </message>
    <message>
        <source>tooltip AR Tilt Shift Farbe</source>
        <translation>Saturazione del colore del risultato.</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Linea di messa a fuoco</translation>
    </message>
    <message>
        <source>tooltip AR Tilt Shift Schärfegrenze</source>
        <translation>Linea lungo la quale l&apos;immagine resta nitida.</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Posterizzazione</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelPosterize</source>
        <translation>Riduce il numero di livelli di colore.</translation>
    </message>
    <message>
        <source>tooltip AR Posterize Abstufungen</source>
        <translation>Numero di livelli di colore.</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Sott&apos;acqua</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelUnderWater</source>
        <translation>Colora l&apos;immagine come se fosse stata scattata sott&apos;acqua.</translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation>Profondità dell&apos;acqua</translation>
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
        <translation>Profondità in metri imitata dall&apos;acqua.</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Distorsione a onde</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelWaveDistort</source>
        <translation>Distorce l&apos;immagine con delle onde.</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation>frequenza orizzontale</translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort horizontal Frequenz</source>
        <translation>Numero di onde in orizzontale.</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>frequenza verticale</translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort vertikal Frequenz</source>
        <translation>Numero di onde in verticale.</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>ampiezza orizzontale</translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort horizontal Amplitude</source>
        <translation>Altezza delle onde in orizzontale.</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>ampiezza verticale</translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort vertikal Amplitude</source>
        <translation>Altezza delle onde in verticale.</translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort Zoom</source>
        <translation>Ingrandimento che riempie i bordi vuoti.</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation>Riflessione delle onde</translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort Wellenreflektion</source>
        <translation>Curva che regola la forza delle onde in base alla luminosità.</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelBorder</source>
        <translation>Aggiunge una cornice con angoli arrotondati o squadrati.</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Arrotondamento</translation>
    </message>
    <message>
        <source>eckig</source>
        <translation>squadrato</translation>
    </message>
    <message>
        <source>rund</source>
        <translation>rotondo</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Rundung</source>
        <translation>Arrotondamento degli angoli della cornice.</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Breite</source>
        <translation>Larghezza della cornice.</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Colore del bordo</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Randfarbe</source>
        <translation>Colore della cornice.</translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation>Sin City</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelSinCity</source>
        <translation>Rende l&apos;immagine in bianco e nero e mantiene solo i colori vicini alla tonalità scelta.</translation>
    </message>
    <message>
        <source>tooltip AR Sin City Gradationskurve</source>
        <translation>Curva dalla vecchia luminosità (orizzontale) alla nuova (verticale).</translation>
    </message>
    <message>
        <source>tooltip AR Sin City Farbton</source>
        <translation>Colore usato dal filtro; sceglietelo sulla ruota dei colori o con il contagocce dall&apos;immagine.</translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation>Sin City inverso</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelInvSinCity</source>
        <translation>Rende in bianco e nero i colori vicini alla tonalità scelta e mantiene tutti gli altri.</translation>
    </message>
    <message>
        <source>tooltip AR Sin City Invers Gradationskurve</source>
        <translation>Curva dalla vecchia luminosità (orizzontale) alla nuova (verticale).</translation>
    </message>
    <message>
        <source>tooltip AR Sin City Invers Farbton</source>
        <translation>Colore usato dal filtro; sceglietelo sulla ruota dei colori o con il contagocce dall&apos;immagine.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Modo in cui il risultato del filtro viene fuso con l&apos;immagine.</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Ausgewogen</source>
        <translation>Equilibrato</translation>
    </message>
    <message>
        <source>Sanft</source>
        <translation>Delicato</translation>
    </message>
    <message>
        <source>Lebendig</source>
        <translation>Vivace</translation>
    </message>
    <message>
        <source>Hell und klar</source>
        <translation>Luminoso e nitido</translation>
    </message>
    <message>
        <source>Warmes Licht</source>
        <translation>Luce calda</translation>
    </message>
    <message>
        <source>Grunge</source>
        <translation>Grunge</translation>
    </message>
    <message>
        <source>Traumwelt</source>
        <translation>Mondo da sogno</translation>
    </message>
    <message>
        <source>Gemalt</source>
        <translation>Dipinto</translation>
    </message>
    <message>
        <source>Drama</source>
        <translation>Dramma</translation>
    </message>
    <message>
        <source>Neonnacht</source>
        <translation>Notte al neon</translation>
    </message>
    <message>
        <source>Klarer Himmel</source>
        <translation>Cielo limpido</translation>
    </message>
    <message>
        <source>Goldene Stunde</source>
        <translation>Ora dorata</translation>
    </message>
    <message>
        <source>Weite und Tiefe</source>
        <translation>Ampiezza e profondità</translation>
    </message>
    <message>
        <source>Sattes Grün</source>
        <translation>Verde intenso</translation>
    </message>
    <message>
        <source>Dunst</source>
        <translation>Foschia</translation>
    </message>
    <message>
        <source>Klare Linien</source>
        <translation>Linee pulite</translation>
    </message>
    <message>
        <source>Innenraum</source>
        <translation>Interni</translation>
    </message>
    <message>
        <source>Fassade</source>
        <translation>Facciata</translation>
    </message>
    <message>
        <source>Kühler Beton</source>
        <translation>Cemento freddo</translation>
    </message>
    <message>
        <source>Stadt bei Nacht</source>
        <translation>Città di notte</translation>
    </message>
    <message>
        <source>Klassisch</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>Harter Kontrast</source>
        <translation>Contrasto forte</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Seppia</translation>
    </message>
    <message>
        <source>Silberdruck</source>
        <translation>Stampa ai sali d&apos;argento</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrarosso</translation>
    </message>
    <message>
        <source>Comic</source>
        <translation>Fumetto</translation>
    </message>
    <message>
        <source>Bleistift</source>
        <translation>Matita</translation>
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
        <translation>Immagine a cera</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>user</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>natural</source>
        <translation>Naturale</translation>
    </message>
    <message>
        <source>surreal</source>
        <translation>Surreale</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Paesaggio</translation>
    </message>
    <message>
        <source>architecture</source>
        <translation>Architettura</translation>
    </message>
    <message>
        <source>monochrome</source>
        <translation>Monocromatico</translation>
    </message>
    <message>
        <source>artistic</source>
        <translation>Artistico</translation>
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
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>attiva</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>disattiva</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>attiva tutti</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>attiva fino a qui</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>attiva solo questo</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>disattiva tutti</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>copia</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>ripristina</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>all&apos;inizio</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>alla fine</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>rimuovi</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>rimuovi tutti</translation>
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
