<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>CExposureSeries</name>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Le nombre maximal de fichiers image pouvant être chargés est atteint.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>Le fichier image chargé a une résolution trop faible.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Le fichier image chargé n&apos;a pas la résolution correspondante.</translation>
    </message>
    <message>
        <source>Keine aktive Belichtung: es wurde kein HDR-Bild berechnet.</source>
        <translation>Aucune exposition active : aucune image HDR n&apos;a été calculée.</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calcul de l&apos;image HDR</translation>
    </message>
    <message>
        <source>Die Belichtung hat keine Bilddaten in dieser Größe; das HDR-Bild wurde nicht berechnet.</source>
        <translation>L&apos;exposition ne contient pas d&apos;image de cette taille ; l&apos;image HDR n&apos;a pas été calculée.</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Création des cartes de pondération</translation>
    </message>
    <message>
        <source>Dieses HDR-Verfahren kann nicht berechnet werden; das HDR-Bild wurde nicht berechnet.</source>
        <translation>Cette méthode HDR ne peut pas être calculée ; l&apos;image HDR n&apos;a pas été calculée.</translation>
    </message>
    <message>
        <source>Die Gewichtungsmap konnte nicht berechnet werden (%1); das HDR-Bild wurde nicht berechnet.</source>
        <translation>La carte de pondération n&apos;a pas pu être calculée (%1) ; l&apos;image HDR n&apos;a pas été calculée.</translation>
    </message>
    <message>
        <source>Normalisiere Gewichtungsmaps</source>
        <translation>Normalisation des cartes de pondération</translation>
    </message>
    <message>
        <source>Glätte Gewichtungsmaps</source>
        <translation>Lissage des cartes de pondération</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusion de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Entrausche HDR-Bild</source>
        <translation>Débruitage de l&apos;image HDR</translation>
    </message>
    <message>
        <source>Automatischer Schwarz/Weißpunkt</source>
        <translation>Point noir et point blanc automatiques</translation>
    </message>
    <message>
        <source>Erzeuge Luminanz-Karte</source>
        <translation>Création de la carte de luminance</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>Calcul HDR terminé</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Enregistrement du fichier de projet.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compression de l&apos;image de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Un fichier n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Projet enregistré</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Chargement du fichier de projet.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Le projet n&apos;a pas pu être chargé</translation>
    </message>
    <message>
        <source>konnte nicht gelesen werden</source>
        <translation>n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Décompression de l&apos;image de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Création des images d&apos;aperçu</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Création des images synthétiques</translation>
    </message>
    <message>
        <source>Die Masterbelichtung des Projekts war ungültig; sie wurde neu gewählt: %1</source>
        <translation>L&apos;exposition maître du projet n&apos;était pas valide ; une nouvelle a été choisie : %1</translation>
    </message>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>a été aligné avec succès</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>pas assez de mémoire libre disponible</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>contient un pointeur nul</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contient trop peu d&apos;informations</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>ne nécessite pas d&apos;alignement</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>n&apos;a obtenu aucune amélioration</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement par décalage</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement des détails</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement des micro-détails</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>préparation de l&apos;image</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Toutes les images n&apos;ont pas pu être chargées.</translation>
    </message>
    <message>
        <source>Es wurde keine Bilddatei geladen.</source>
        <translation>Aucun fichier image n&apos;a été chargé.</translation>
    </message>
    <message>
        <source>Ausrichtung fehlgeschlagen (%1)</source>
        <translation>échec de l&apos;alignement (%1)</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement des images</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>Réexposition temporaire de l&apos;image maître</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>est réexposé temporairement</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Suppression des zones inutiles</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restauration de l&apos;image maître</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Création des aperçus de la série</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calcul de l&apos;optimisation des expositions</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Mesure des expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Optimisation des expositions terminée</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Détection des images fantômes</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Lissage des zones fantômes</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Projet chargé</translation>
    </message>
    <message>
        <source>erwartet wird eine ganze Zahl von %1 bis %2</source>
        <translation>un nombre entier de %1 à %2 était attendu</translation>
    </message>
    <message>
        <source>der Schlüssel %1 hat den Wert „%2“; %3</source>
        <translation>la clé %1 a la valeur « %2 » ; %3</translation>
    </message>
    <message>
        <source>der Schlüssel %1 fehlt; %2</source>
        <translation>la clé %1 manque ; %2</translation>
    </message>
    <message>
        <source>erwartet wird eine Zahl von %1 bis %2</source>
        <translation>un nombre de %1 à %2 était attendu</translation>
    </message>
    <message>
        <source>die Schlüssel ExposureSeries/Width und ExposureSeries/Height geben %1 × %2 Bildpunkte an; erwartet werden höchstens %3 Bildpunkte</source>
        <translation>les clés ExposureSeries/Width et ExposureSeries/Height indiquent %1 × %2 pixels ; %3 pixels au plus étaient attendus</translation>
    </message>
    <message>
        <source>der Schlüssel ExposureSeries/Size hat den Wert %1; nur die ersten %2 Belichtungen werden geladen</source>
        <translation>la clé ExposureSeries/Size a la valeur %1 ; seules les %2 premières expositions sont chargées</translation>
    </message>
    <message>
        <source>die Gruppe %1 liegt hinter ExposureSeries/Size %2 und wird übergangen</source>
        <translation>le groupe %1 se trouve au-delà de ExposureSeries/Size %2 et est ignoré</translation>
    </message>
    <message>
        <source>die Gruppe %1 fehlt (ExposureSeries/Size ist %2); die Belichtung erhält Standardwerte</source>
        <translation>le groupe %1 manque (ExposureSeries/Size vaut %2) ; l&apos;exposition reçoit les valeurs par défaut</translation>
    </message>
    <message>
        <source>alle %1 Belichtungen haben den Schlüssel Synthetic = true; erwartet wird mindestens eine geladene Belichtung</source>
        <translation>les %1 expositions ont toutes la clé Synthetic = true ; au moins une exposition chargée était attendue</translation>
    </message>
    <message>
        <source>die Bilddatei %1 fehlt oder ist beschädigt; erwartet werden %2 Bytes, wie ExposureSeries/Width und ExposureSeries/Height sie verlangen</source>
        <translation>le fichier d&apos;image %1 manque ou est endommagé ; %2 octets étaient attendus, comme l&apos;exigent ExposureSeries/Width et ExposureSeries/Height</translation>
    </message>
    <message>
        <source>kein Arbeitsspeicher für %1 Belichtungen zu %2 × %3 Bildpunkten</source>
        <translation>pas de mémoire pour %1 expositions de %2 × %3 pixels</translation>
    </message>
    <message>
        <source>die Datei %1 beginnt wie komprimierte Daten, ist aber keine; diese Angabe wird übergangen</source>
        <translation>le fichier %1 commence comme des données compressées mais n&apos;en est pas ; cette indication est ignorée</translation>
    </message>
    <message>
        <source>die Datei %1 wird übergangen: sie ergänzt nur ein komprimiertes Bild, %2 ist aber unkomprimiert</source>
        <translation>le fichier %1 est ignoré : il ne complète qu&apos;une image compressée, mais %2 n&apos;est pas compressé</translation>
    </message>
    <message>
        <source>nicht lesbar und übergangen: %1</source>
        <translation>illisibles et ignorés : %1</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Chargement de l&apos;image</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Vérification du fichier</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Le fichier n&apos;est pas une image</translation>
    </message>
    <message>
        <source>Bild ist verlustbehaftet</source>
        <translation>L&apos;image utilise une compression avec pertes</translation>
    </message>
    <message>
        <source>Die Bilddaten ab Zeile %1 von %2 fehlen oder sind beschädigt; das Bild wird mit den lesbaren Daten geladen.</source>
        <translation>Les données de l’image à partir de la ligne %1 sur %2 manquent ou sont endommagées ; l’image est chargée avec les données lisibles.</translation>
    </message>
    <message>
        <source>Die Bilddaten sind unvollständig oder beschädigt (%1); das Bild wird mit den lesbaren Daten geladen.</source>
        <translation>Les données de l’image sont incomplètes ou endommagées (%1) ; l’image est chargée avec les données lisibles.</translation>
    </message>
    <message>
        <source>Das Bild enthält keinen gültigen Farbwert (nur NaN) und erscheint schwarz.</source>
        <translation>L’image ne contient aucune valeur de couleur valide (uniquement NaN) et apparaît noire.</translation>
    </message>
</context>
<context>
    <name>CPostProcessing</name>
    <message>
        <source>Schritt nicht ausgeführt: %1 ist kein Post-Processing-Operator.</source>
        <translation>Étape non exécutée : %1 n’est pas un opérateur de post-traitement.</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>Über Brivanto</source>
        <translation>À propos de Brivanto</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About copyright text &amp; links</source>
        <translation>© 2026 les développeurs de Brivanto&lt;/H4&gt;&lt;p&gt;Brivanto fusionne des séries d&apos;expositions en images HDR et les termine par le tone mapping et des filtres.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>About credits Liste</source>
        <translation>&lt;p&gt;Brivanto repose sur ces bibliothèques :&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Qt 6, le cadre de l&apos;application&lt;/li&gt;&lt;li&gt;FreeImage 3.18, fichiers d&apos;image, fichiers RAW et métadonnées&lt;/li&gt;&lt;li&gt;Le chargeur ICD OpenCL&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;Qt est utilisé sous la GNU Lesser General Public License, version 3.&lt;/p&gt;&lt;p&gt;This software uses the FreeImage open source image library. See http://freeimage.sourceforge.net for details. FreeImage is used under the FreeImage Public License, version 1.0.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>gefundene Belichtungsreihe</source>
        <translation>Série d&apos;expositions trouvée dans le dossier. Cochez-la pour l&apos;inclure dans le traitement par lots ; clic droit pour plus d&apos;options.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe Browser</source>
        <translation>Série d&apos;expositions trouvée dans le dossier. Clic droit pour l&apos;ouvrir comme projet.</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Ouvrir comme projet</translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Désactiver la série</translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation>Retirer la série</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Déplacer l&apos;image dans une nouvelle série</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Couper l&apos;image</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Coller l&apos;image</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l&apos;image</translation>
    </message>
    <message>
        <source>HDR Berechnung</source>
        <translation>Calcul HDR</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>La série d&apos;expositions n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für das Post Processing.</source>
        <translation>Mémoire insuffisante pour le post-traitement.</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>abgeschlossen</source>
        <translation>terminé(s)</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>temps restant estimé</translation>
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
        <translation>secondes</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Enregistrement de</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>HDRBatchWindow Infotext</source>
        <translation>&lt;h3&gt;Traitement par lots&lt;/h3&gt;&lt;p&gt;Choisissez un dossier source : Brivanto regroupe ses images en séries d&apos;expositions selon l&apos;heure de prise de vue. Sélectionnez les préréglages, le dossier cible et le format de fichier, puis lancez le traitement ; chaque série active devient une image finale sans autre question.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext</source>
        <translation>&lt;h3&gt;Navigateur de séries&lt;/h3&gt;&lt;p&gt;Le navigateur affiche les séries d&apos;expositions trouvées par Brivanto dans un dossier. Le menu contextuel d&apos;une série l&apos;ouvre comme projet, à traiter comme une série chargée.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Séries d&apos;expositions</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Dossier source :</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choisir le dossier dont les images sont regroupées en séries.</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Regroupement :</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Choisir comment les images sont regroupées en séries : automatiquement selon la luminosité, le contenu et l&apos;heure de prise de vue, ou en groupes de taille fixe.</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Regroupement automatique</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images uniques</translation>
    </message>
    <message>
        <source>2-Bilder Gruppierung</source>
        <translation>Groupes de 2 images</translation>
    </message>
    <message>
        <source>3-Bilder Gruppierung</source>
        <translation>Groupes de 3 images</translation>
    </message>
    <message>
        <source>4-Bilder Gruppierung</source>
        <translation>Groupes de 4 images</translation>
    </message>
    <message>
        <source>5-Bilder Gruppierung</source>
        <translation>Groupes de 5 images</translation>
    </message>
    <message>
        <source>6-Bilder Gruppierung</source>
        <translation>Groupes de 6 images</translation>
    </message>
    <message>
        <source>7-Bilder Gruppierung</source>
        <translation>Groupes de 7 images</translation>
    </message>
    <message>
        <source>8-Bilder Gruppierung</source>
        <translation>Groupes de 8 images</translation>
    </message>
    <message>
        <source>9-Bilder Gruppierung</source>
        <translation>Groupes de 9 images</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Parcourir aussi les sous-dossiers du dossier source.</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Dossier cible :</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choisir le dossier dans lequel les résultats sont écrits.</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Choisir le format de fichier des résultats.</translation>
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
        <translation>Trier les fichiers sur le disque</translation>
    </message>
    <message>
        <source>tooltip Dateien auf Festplatte umsortieren</source>
        <translation>Déplacer les fichiers de chaque série dans un dossier qui lui est propre.</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation>Préréglage HDR :</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>Le préréglage HDR avec lequel chaque série est fusionnée.</translation>
    </message>
    <message>
        <source>PP Voreinstellung:</source>
        <translation>Post-traitement :</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Le préréglage de post-traitement appliqué à chaque résultat.</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Mode panorama 360 degrés</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Pour les panoramas à 360° : les filtres se prolongent du bord gauche au bord droit afin qu&apos;aucune couture n&apos;apparaisse.</translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>Les séries d&apos;expositions trouvées dans le dossier source, les plus récentes en haut.</translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation>Activer toutes les séries</translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation>Inclure toutes les séries dans le traitement.</translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Désactiver toutes les séries</translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation>Exclure toutes les séries du traitement.</translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>Retirer les séries d&apos;une seule image</translation>
    </message>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation>Retirer toutes les séries qui ne contiennent qu&apos;une image.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les valeurs par défaut du traitement par lots</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Fermer le traitement par lots</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Lancer le traitement par lots</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Fermer le navigateur de séries</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser</source>
        <translation>Navigateur de séries</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Veuillez choisir des dossiers source et cible valides...</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choisir le dossier source</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choisir le dossier cible</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Batch Dateisortierung wurde aktiviert.</source>
        <translation>Le tri des fichiers par lots a été activé.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Recherche de fichiers dans le dossier source.</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Le dossier source ne contient aucun fichier image.</translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation>Recherche de séries d&apos;expositions dans le dossier...</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Création des aperçus des images trouvées...</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation>Ajustez les séries d&apos;expositions ou lancez le traitement</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>démarrage...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Démarrage du traitement par lots</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Annulation en cours</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDRExposureDockWidget</source>
        <translation>&lt;h3&gt;Série d&apos;expositions&lt;/h3&gt;&lt;p&gt;Chaque prise de la série a ici sa propre case avec une vignette et sa carte de pondération. La prise principale est marquée &lt;b&gt;Master&lt;/b&gt;.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;La case à cocher inclut la prise dans l&apos;image HDR ou l&apos;en exclut.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Poids global&lt;/b&gt; règle l&apos;importance de la prise dans l&apos;ensemble.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Valeur d&apos;exposition&lt;/b&gt; assombrit ou éclaircit une prise.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ajouter une image synthétique&lt;/b&gt; crée une exposition supplémentaire calculée.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Les préréglages de pondération en haut règlent tous les poids à la fois.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Selon la luminance</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Selon la congruence</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Selon la luminance et la congruence</translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Préréglages de poids</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Règle d&apos;un coup les poids globaux de toutes les expositions</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Inclure cette exposition dans la fusion HDR ou l&apos;exclure</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Série d&apos;expositions</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Série d&apos;expositions avec %n image</numerusform>
            <numerusform>Série d&apos;expositions avec %n images</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthétique</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Poids global</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Valeur d&apos;exposition</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Afficher l&apos;exposition dans l&apos;aperçu (cliquer à nouveau : le résultat HDR)</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Afficher la carte de poids de l&apos;exposition (cliquer à nouveau : le résultat HDR)</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsfarbe</source>
        <translation>Couleur dans laquelle la carte de poids est affichée et peinte</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Calculer l&apos;exposition à partir de l&apos;image maître au lieu de son fichier</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Dans quelle mesure l&apos;exposition contribue à l&apos;image HDR</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Réexpose l&apos;exposition plus sombre ou plus claire</translation>
    </message>
    <message>
        <source>synthetisches Bild hinzufügen</source>
        <translation>ajouter une image synthétique</translation>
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
        <translation>Afficher la courbe de luminance</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Afficher le canal rouge</translation>
    </message>
    <message>
        <source>G</source>
        <translation>V</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Afficher le canal vert</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Afficher le canal bleu</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulatif</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Afficher l&apos;histogramme cumulatif : chaque colonne additionne toutes les valeurs plus sombres</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Mode aperçu activé/désactivé</translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation>Calcul en temps réel activé/désactivé</translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation>Recalculer</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Afficher les pixels écrêtés</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Afficher ou masquer les outils de géométrie et d&apos;alignement</translation>
    </message>
    <message>
        <source>horizontal spiegeln</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>vertikal spiegeln</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen</source>
        <translation>Faire pivoter de 90 degrés vers la gauche</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen</source>
        <translation>Faire pivoter de 90 degrés vers la droite</translation>
    </message>
    <message>
        <source>Align Verschiebung</source>
        <translation>Aligner : décalage</translation>
    </message>
    <message>
        <source>Align Detail</source>
        <translation>Aligner : détails</translation>
    </message>
    <message>
        <source>m_pWeightZeroButton</source>
        <translation>Afficher l&apos;image sans les couleurs de pondération</translation>
    </message>
    <message>
        <source>Weight blending</source>
        <translation>Fondu des pondérations</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>zéro</translation>
    </message>
    <message>
        <source>full</source>
        <translation>plein</translation>
    </message>
    <message>
        <source>m_pWeightSlider</source>
        <translation>Intensité avec laquelle les cartes de pondération sont superposées à l&apos;image dans leurs couleurs</translation>
    </message>
    <message>
        <source>m_pWeightFullButton</source>
        <translation>Afficher les couleurs de pondération à pleine intensité</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>Mpx</translation>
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
        <translation>Informations</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Brivanto Start</source>
        <translation>&lt;h2&gt;Bienvenue dans Brivanto&lt;/h2&gt;&lt;p&gt;Brivanto fusionne une série d&apos;expositions en une image HDR, puis la finalise avec le tone mapping et des filtres.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Charger une série d&apos;expositions&lt;/b&gt; : jusqu&apos;à 18 prises de la même scène avec des expositions différentes.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Charger une image&lt;/b&gt; : une seule photo à laquelle Brivanto ajoute des expositions synthétiques.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ouvrir un projet&lt;/b&gt; : reprendre un travail enregistré.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Vous pouvez aussi faire glisser des images, des dossiers et des fichiers de projet sur la fenêtre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Feuille de style 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Feuille de style 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Feuille de style 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Feuille de style 4</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Ouvrir un projet...</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Enregistrer le projet sous...</translation>
    </message>
    <message>
        <source>Einzelbild laden...</source>
        <translation>Charger une image...</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden...</source>
        <translation>Charger une série d&apos;expositions...</translation>
    </message>
    <message>
        <source>Belichtungsreihen-Browser...</source>
        <translation>Navigateur de séries...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Enregistrer l&apos;image finale...</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ouvrir l&apos;image finale à l&apos;extérieur</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Définir un point d&apos;annulation</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Revenir au point d&apos;annulation</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Belichtungsreihe bearbeiten</source>
        <translation>Modifier la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Gewichtungsmaps bearbeiten</source>
        <translation>Modifier les cartes de pondération</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Tonemapping/post-traitement</translation>
    </message>
    <message>
        <source>RAW-Entwicklung...</source>
        <translation>Développement RAW...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Réinitialiser les fenêtres</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Traitement par lots...</translation>
    </message>
    <message>
        <source>Brivanto Homepage</source>
        <translation>Site web de Brivanto</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Über Brivanto...</source>
        <translation>À propos de Brivanto...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Fenêtre d&apos;informations</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projets...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Fonctions d&apos;image</translation>
    </message>
    <message>
        <source>Zeichenutensilien</source>
        <translation>Outils de dessin</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Brivanto Projektdatei</source>
        <translation>Fichier de projet Brivanto</translation>
    </message>
    <message>
        <source>Homepage URL</source>
        <translation>https://brivanto.example/</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Ambient</source>
        <translation>Couleur du cadre : ambiante</translation>
    </message>
    <message>
        <source>Rahmenfarbe: Graukarte</source>
        <translation>Couleur du cadre : carte grise</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Informations Exif</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>Histogramme HDR</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Série d&apos;expositions</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>Opérateurs HDR</translation>
    </message>
    <message>
        <source>Belichtungsreihe laden</source>
        <translation>Charger une série d&apos;expositions</translation>
    </message>
    <message>
        <source>Einzelbild laden</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MonImage</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Enregistrer l&apos;image finale</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Mode aperçu ! Recalculer en pleine taille avant l&apos;envoi ?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Mode aperçu ! Recalculer en pleine taille ?</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Préparation de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exportation de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exportation de la série d&apos;expositions en cours.</translation>
    </message>
    <message>
        <source>App konnte nicht gestartet werden.</source>
        <translation>L&apos;application n&apos;a pas pu être lancée.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Pas assez de mémoire disponible pour l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Enregistrement réussi</translation>
    </message>
    <message>
        <source>hat keine bekannte Dateiendung (.tif, .jpg, .tiff, .png, .hdr, .exr, .tif32, .pfm) und wurde nicht gespeichert.</source>
        <translation>n&apos;a pas d&apos;extension connue (.tif, .jpg, .tiff, .png, .hdr, .exr, .tif32, .pfm) et n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>est enregistré en .tif 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>est enregistré en .jpg 8 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>est enregistré en .tiff 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>est enregistré en .png 16 bits.</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>est enregistré en HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>est enregistré en OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>est enregistré en .tif32 32 bits.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>est enregistré en .pfm 32 bits.</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>paintColorRedAct</source>
        <translation>Peindre la couleur de pondération rouge</translation>
    </message>
    <message>
        <source>paintColorGreenAct</source>
        <translation>Peindre la couleur de pondération verte</translation>
    </message>
    <message>
        <source>paintColorBlueAct</source>
        <translation>Peindre la couleur de pondération bleue</translation>
    </message>
    <message>
        <source>paintBrushAct</source>
        <translation>Pinceau : augmenter le poids</translation>
    </message>
    <message>
        <source>paintSoftenAct</source>
        <translation>Adoucir : lisser les poids</translation>
    </message>
    <message>
        <source>paintFlatAct</source>
        <translation>Aplanir : supprimer les poids peints</translation>
    </message>
    <message>
        <source>paintStampAct</source>
        <translation>Tampon : appliquer à toutes les expositions</translation>
    </message>
    <message>
        <source>paintEraseAct</source>
        <translation>Gomme : diminuer le poids</translation>
    </message>
    <message>
        <source>paintSizeSmallAct</source>
        <translation>Taille de pinceau petite</translation>
    </message>
    <message>
        <source>paintSizeSmallMediumAct</source>
        <translation>Taille de pinceau petite à moyenne</translation>
    </message>
    <message>
        <source>paintSizeMediumAct</source>
        <translation>Taille de pinceau moyenne</translation>
    </message>
    <message>
        <source>paintSizeMediumLargeAct</source>
        <translation>Taille de pinceau moyenne à grande</translation>
    </message>
    <message>
        <source>paintSizeLargeAct</source>
        <translation>Taille de pinceau grande</translation>
    </message>
    <message>
        <source>paintFullDeGhostAct</source>
        <translation>Suppression automatique des fantômes pour tous les poids</translation>
    </message>
    <message>
        <source>paintFullEraseAct</source>
        <translation>Effacer tous les poids peints</translation>
    </message>
    <message>
        <source>Weightmaps löschen</source>
        <translation>Effacer les cartes de pondération</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment effacer les poids actuels ?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur</source>
        <translation>suppression automatique des fantômes</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MonProjet</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Projet non enregistré. Enregistrer ?</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Charger le projet</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Fichiers du projet incomplets.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Les fichiers du projet ne sont pas compatibles.</translation>
    </message>
    <message>
        <source>Projekt konnte nicht geladen werden.</source>
        <translation>Le projet n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische Geisterbildkorrektur ersetzt werden?</source>
        <translation>Supprimer les pondérations actuelles et les remplacer par une correction automatique des images fantômes ?</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calcul du post-traitement</translation>
    </message>
    <message>
        <source>Kein Post-Processing gewählt: es wurde nichts gespeichert.</source>
        <translation>Aucun post-traitement choisi : rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Das Projekt wurde nur teilweise geladen. Beim Speichern wird nach einem neuen Namen gefragt; die Projektdateien bleiben unverändert.</source>
        <translation>Le projet n’a été chargé que partiellement. L’enregistrement demandera un nouveau nom ; les fichiers du projet restent inchangés.</translation>
    </message>
    <message>
        <source>Die Hilfe konnte nicht geöffnet werden.</source>
        <translation>L’aide n’a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>Die Homepage konnte nicht geöffnet werden.</source>
        <translation>La page d’accueil n’a pas pu être ouverte.</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDROperatorDockWidget</source>
        <translation>&lt;h3&gt;Algorithmes HDR&lt;/h3&gt;&lt;p&gt;Choisissez la méthode qui pondère les prises et les fusionne en une image HDR, puis réglez ses curseurs.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Les &lt;b&gt;préréglages HDR&lt;/b&gt; proposent des combinaisons éprouvées de méthode et de valeurs.&lt;/li&gt;&lt;li&gt;Le &lt;b&gt;lissage&lt;/b&gt; détermine la douceur de la transition entre les cartes de pondération.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;En mode temps réel, chaque modification est calculée immédiatement ; sinon, cliquez sur le bouton d&apos;actualisation de l&apos;aperçu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDR Preset custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropie – net</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropie – normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropie – doux</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropie – très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Distance de luminance – net</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Distance de luminance – normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Distance de luminance – doux</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Distance de luminance – très doux</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Mélange de couleurs – net</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Mélange de couleurs – doux</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Mélange de couleurs – très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Entropie de luminance – net</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Entropie de luminance – doux</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Entropie de luminance – très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminance RVB – net</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminance RVB – doux</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminance RVB – très doux</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Luminance linéaire – net</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Luminance linéaire – doux</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Luminance linéaire – très doux</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Luminance logarithmique – net</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Luminance logarithmique – doux</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Luminance logarithmique – très doux</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Luminance quadrique – net</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Luminance quadrique – doux</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Luminance quadrique – très doux</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Saturation des couleurs – net</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Saturation des couleurs – doux</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Saturation des couleurs – très doux</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Distance absolue – net</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Distance absolue – normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Distance absolue – doux</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Distance absolue – très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Empilement RVB – net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Empilement RVB – doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Empilement RVB – très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Empilement variance – net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Empilement variance – doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Empilement variance – très doux</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>Préréglages HDR</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Réglages prêts à l&apos;emploi de l&apos;opérateur et des curseurs</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Lissage des cartes de poids en quatre niveaux</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>lissage</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>personnalisé</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>très doux</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropie</translation>
    </message>
    <message>
        <source>Luminanz Distanz</source>
        <translation>Distance de luminance</translation>
    </message>
    <message>
        <source>Farbmix</source>
        <translation>Mélange de couleurs</translation>
    </message>
    <message>
        <source>Luminanz Entropie</source>
        <translation>Entropie de luminance</translation>
    </message>
    <message>
        <source>Luminanz RGB</source>
        <translation>Luminance RVB</translation>
    </message>
    <message>
        <source>lineare Luminanz</source>
        <translation>Luminance linéaire</translation>
    </message>
    <message>
        <source>logarithmische Luminanz</source>
        <translation>Luminance logarithmique</translation>
    </message>
    <message>
        <source>quadrische Luminanz</source>
        <translation>Luminance quadrique</translation>
    </message>
    <message>
        <source>Farbsättigung</source>
        <translation>Saturation des couleurs</translation>
    </message>
    <message>
        <source>absolute Distanz</source>
        <translation>Distance absolue</translation>
    </message>
    <message>
        <source>Focus Stacking RGB</source>
        <translation>Empilement de mise au point RVB</translation>
    </message>
    <message>
        <source>Focus Stacking Varianz</source>
        <translation>Empilement de mise au point variance</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Ajustement du halo</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Nuit-Jour</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>dur</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Taille du voisinage que l&apos;opérateur examine autour de chaque pixel</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Réduit les franges claires et sombres le long des bords contrastés</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Supprime le bruit de l&apos;image HDR fusionnée</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Privilégie les zones sombres (nuit) ou claires (jour) des expositions</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Lisse les cartes de poids : doux donne des transitions douces, dur plus de contraste local</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRaverage</source>
        <translation>Pondère chaque exposition selon sa luminosité : calme et naturel</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelFastHDRentropy</source>
        <translation>Privilégie les zones riches en détails (entropie)</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelFastHDRdistance</source>
        <translation>Privilégie les pixels dont la luminance se distingue de leur voisinage</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelFastHDRrgrbgb</source>
        <translation>Privilégie les pixels aux fortes différences entre les canaux de couleur</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRlumentropy</source>
        <translation>Entropie de la luminance au voisinage de chaque pixel</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRlumrgb</source>
        <translation>Contraste de luminance et de couleur au voisinage de chaque pixel</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRlinear</source>
        <translation>Pondération linéaire de la luminance du voisinage</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRloglinear</source>
        <translation>Pondération logarithmique de la luminance du voisinage</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRquadriclinear</source>
        <translation>Pondération quadrique de la luminance du voisinage</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRsatlig</source>
        <translation>Privilégie les couleurs saturées à luminosité moyenne</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelFastHDRabsdist</source>
        <translation>Distance absolue de la luminance à son voisinage</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRfocusstackrgb</source>
        <translation>Empilement de mise au point selon le contraste de couleur</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHDRfocusstackvar</source>
        <translation>Empilement de mise au point selon la variance</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>HDROptionsWindow Programm MAC</source>
        <translation>&lt;h3&gt;Programme&lt;/h3&gt;&lt;p&gt;Définissez les dossiers dans lesquels s&apos;ouvrent les boîtes de dialogue des séries d&apos;expositions, des images individuelles et des résultats, et choisissez la langue de l&apos;interface. Une nouvelle langue s&apos;applique au prochain démarrage du programme.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung</source>
        <translation>&lt;h3&gt;Calcul&lt;/h3&gt;&lt;p&gt;Réglages du calcul : qualité et échantillonnage des noyaux de voisinage avec un aperçu de leur forme, lissage des cartes de poids, courbe d&apos;exposition, passes d&apos;affinage du tone mapping et poids du rouge, du vert et du bleu dans la luminosité d&apos;un pixel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>Anglais GB</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>Anglais US</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Appliquer les paramètres et fermer la fenêtre</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Abandonner les modifications et fermer la fenêtre</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Appliquer les paramètres sans fermer la fenêtre</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Dossiers par défaut</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Séries d&apos;expositions</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images uniques</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Images de résultat</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Dossier où s&apos;ouvrent les dialogues des projets. Laissez vide pour n&apos;utiliser aucun dossier par défaut.</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Dossier où s&apos;ouvre le dialogue de chargement des séries d&apos;expositions.</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Dossier où s&apos;ouvre le dialogue de chargement des images uniques.</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Dossier où s&apos;ouvre le dialogue d&apos;enregistrement des images de résultat.</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>Programmes externes</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Éditeur d&apos;images</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Éditeur d&apos;images 2</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Éditeur d&apos;images 3</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Éditeur d&apos;images 4</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choisir un programme</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Éditeur d&apos;images auquel les résultats sont envoyés : un fichier exécutable ou l&apos;identifiant d&apos;un fichier desktop (par exemple gimp.desktop).</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Options gamma</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>Gamma HDR</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma avec lequel les images à virgule flottante (HDR, EXR, PFM, TIFF 32 bits) sont lues et écrites.</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Utilisé uniquement pour les formats d&apos;image à virgule flottante.</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Langue d&apos;affichage</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Prend effet au prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>Accélération GPU</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Utiliser OpenCL</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Activer ou désactiver OpenCL</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL non disponible</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>désactivée</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Force de compression des données d&apos;image d&apos;un projet.</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Taille de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Taille de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>mégapixels</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Taille des images d&apos;aperçu en mégapixels.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Qualité de calcul</translation>
    </message>
    <message>
        <source>minimal</source>
        <translation>minimale</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximale</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Qualité des calculs de voisinage : des valeurs plus élevées sont plus précises et plus lentes.</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadrique</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Forme du noyau de calcul, d&apos;une étoile à un carré.</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Le noyau de calcul avec la qualité et la forme choisies.</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Échantillonnage</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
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
        <translation>Échantillonnage faible : le plus rapide.</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate normal</source>
        <translation>Échantillonnage normal.</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate high</source>
        <translation>Échantillonnage élevé : plus fin, plus lent.</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate ultra</source>
        <translation>Échantillonnage maximal : le plus fin, le plus lent.</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>Options HDR</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Mode de lissage</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinéaire</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinéaire</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadrilinéaire</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Manière dont les cartes de poids sont lissées.</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Courbe d&apos;exposition</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Courbe avec laquelle les expositions sont optimisées, du sombre au clair.</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>La courbe d&apos;exposition.</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Options de tone mapping</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Itérations</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Nombre de passes d&apos;affinage du tone mapping.</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Conversion de luminance</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Personnalisé</translation>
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
        <translation>Poids du rouge, du vert et du bleu dans la luminosité d&apos;un pixel.</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Poids du rouge ; les deux autres suivent pour que les trois fassent 100 %.</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Poids du vert ; les deux autres suivent pour que les trois fassent 100 %.</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Poids du bleu ; les deux autres suivent pour que les trois fassent 100 %.</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Les couleurs avant la conversion.</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>La luminosité que les poids choisis donnent à ces couleurs.</translation>
    </message>
    <message>
        <source>Die Einstellungen konnten nicht gespeichert werden:</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés :</translation>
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
        <translation>personnalisé</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>linéaire</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>surexposé</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>sous-exposé</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>compresser</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>étendre</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>compresser fortement</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>sur-étendre</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>personnalisé</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>partout</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>hautes lumières</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>tons moyens</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>ombres</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>lumières et ombres</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>montée douce</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>descendant</translation>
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
        <translation>afficher tous les filtres</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Filtres de contours</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Filtres géométriques</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Filtres d&apos;exposition</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Filtres de couleur</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Filtres de lissage</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Filtres artistiques</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>masquer tous les filtres</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>HDRPostProcessingDockWidget</source>
        <translation>&lt;h3&gt;Mode expert&lt;/h3&gt;&lt;p&gt;Modifiez pas à pas la chaîne de tone mapping et de filtres de post-traitement.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Ajoutez une méthode de tone mapping ou un filtre depuis le menu contextuel des listes.&lt;/li&gt;&lt;li&gt;Cliquez sur une étape pour afficher ses réglages ; l&apos;ordre des étapes détermine le résultat.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;La chaîne modifiée peut être enregistrée comme préréglage personnel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mappage tonal</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Opérateurs de tone mapping : un double-clic ou le menu contextuel ajoute un opérateur aux filtres choisis.</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Filtres de finition</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Filtres de finition : un double-clic ajoute un filtre ; le menu contextuel affiche et masque les groupes de filtres.</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Filtres de contours</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Filtres géométriques</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Filtres d&apos;exposition</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtres de couleur</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Filtres de lissage</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>Filtres artistiques</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>tout afficher</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>tout masquer</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Conversion en gris</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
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
        <translation>Teinte qui apparaît la plus claire dans l&apos;image en niveaux de gris.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Intensité avec laquelle la teinte choisie est éclaircie.</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Type de film</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>Type de film appliqué à chaque préréglage.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Appliquer le type de film avant les filtres choisis.</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Appliquer le type de film après les filtres choisis.</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Filtres choisis</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Les filtres appliqués à l&apos;image l&apos;un après l&apos;autre. La case à cocher active ou désactive un filtre ; faites glisser les entrées pour changer l&apos;ordre.</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>activer tous les filtres choisis</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>activer les filtres jusqu&apos;au filtre sélectionné</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>activer seulement le filtre sélectionné</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>désactiver tous les filtres choisis</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Mode panorama 360 degrés</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Pour les panoramas à 360° : les filtres se prolongent du bord gauche au bord droit afin qu&apos;aucune couture n&apos;apparaisse.</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacité avec laquelle le résultat du filtre est superposé à l&apos;image.</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>aucun paramètre disponible</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation>Supprimer l&apos;opérateur</translation>
    </message>
    <message>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation>Supprimer l&apos;opérateur « %1 » de la liste ?</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Supprimer tous les opérateurs</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Supprimer tous les opérateurs de la liste ?</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;h3&gt;Combiner des préréglages&lt;/h3&gt;&lt;p&gt;Choisissez deux préréglages : le préréglage combiné exécute d&apos;abord les étapes du premier, puis celles du second. Le résultat s&apos;affiche à droite ; &lt;b&gt;Combiner&lt;/b&gt; demande un nom et l&apos;enregistre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combiner des préréglages</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Premier préréglage ; ses étapes passent en premier.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Aperçu du préréglage A</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Second préréglage ; ses étapes suivent celles de A.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Aperçu du préréglage B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>Aperçu de la combinaison : les étapes de A puis celles de B</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combiner</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Enregistrer la combinaison comme nouveau préréglage</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Fermer sans combiner</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht angelegt werden: %1</source>
        <translation>Impossible de créer le préréglage : %1</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden: %1</source>
        <translation>Impossible d&apos;enregistrer le préréglage : %1</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Duplizieren</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden: %1</source>
        <translation>Impossible d&apos;enregistrer le préréglage : %1</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Renommer le préréglage</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Saisissez un nouveau nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copier le préréglage</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>copie</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer le préréglage « %1 » ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>HDRPresetsDockWidget</source>
        <translation>&lt;h3&gt;Préréglages&lt;/h3&gt;&lt;p&gt;Chaque vignette montre votre image HDR avec un préréglage de tone mapping et de filtres. Cliquez sur une vignette pour l&apos;appliquer à l&apos;aperçu ; le mode expert permet ensuite de la modifier en détail.&lt;/p&gt;&lt;p&gt;Les petits boutons d&apos;une vignette copient, enregistrent, renomment, suppriment ou réinitialisent un préréglage.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surréaliste</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Paysage</translation>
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
        <translation>Artistique</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combiner</translation>
    </message>
    <message>
        <source>tooltip Votreinstellungen kombinieren</source>
        <translation>Combiner deux préréglages en un nouveau</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Cliquez sur l&apos;image pour appliquer ce préréglage</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht angelegt werden: %1</source>
        <translation>Impossible de créer le préréglage : %1</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gelöscht werden: %1</source>
        <translation>Impossible de supprimer le préréglage : %1</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Préréglages importés :</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Préréglages déjà présents :</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Préréglages incompatibles :</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Préréglages défectueux :</translation>
    </message>
    <message>
        <source>Presets importieren</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Import de préréglages</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Exporter le préréglage</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden: %1</source>
        <translation>Impossible d&apos;enregistrer le préréglage : %1</translation>
    </message>
    <message>
        <source>Voreinstellung „%1“ (%2): der Schritt Operator_%3 nennt „%4“, keinen Post-Processing-Operator; er wird übergangen.</source>
        <translation>Préréglage « %1 » (%2) : l&apos;étape Operator_%3 nomme « %4 », qui n&apos;est pas un opérateur de post-traitement ; l&apos;étape est ignorée.</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>die Kopie %1 der Voreinstellung „%2“ (Zeitstempel %3) passt zu keiner Voreinstellung der Galerie; sie wird übergangen</source>
        <translation>la copie %1 du préréglage « %2 » (horodatage %3) ne correspond à aucun préréglage de la galerie ; elle est ignorée</translation>
    </message>
    <message>
        <source>die Kopie %1 der Voreinstellung „%2“ nennt im Schritt Operator_%3 den Filter „%4“, den es nicht gibt; der Schritt wird übergangen</source>
        <translation>la copie %1 du préréglage « %2 » nomme à l&apos;étape Operator_%3 le filtre « %4 », qui n&apos;existe pas ; l&apos;étape est ignorée</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Une erreur s&apos;est produite : consultez le journal ou continuez</translation>
    </message>
    <message>
        <source>Bitte die Hinweise lesen, dann fortfahren</source>
        <translation>Veuillez lire les remarques, puis continuer</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>HDRRAWDevelopmentWindow VERSION_NORMAL</source>
        <translation>&lt;h3&gt;Développement RAW&lt;/h3&gt;&lt;p&gt;Ces étapes préparent les prises avant leur fusion : suppression des pixels chauds, optimisation des zones sombres, balance des blancs, réduction du bruit et conversion dans un espace colorimétrique. S&apos;y ajoutent l&apos;alignement des prises, l&apos;optimisation de l&apos;exposition et la suppression des fantômes avec son intensité.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>Espace colorimétrique sRGB</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Espace colorimétrique Adobe RGB</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>Espace colorimétrique ProPhoto RGB</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB</source>
        <translation>Espace colorimétrique Apple RGB</translation>
    </message>
    <message>
        <source>Colorspace Best RGB</source>
        <translation>Espace colorimétrique Best RGB</translation>
    </message>
    <message>
        <source>Colorspace Wide Gamut RGB</source>
        <translation>Espace colorimétrique Wide Gamut RGB</translation>
    </message>
    <message>
        <source>Colorspace Colormatch RGB</source>
        <translation>Espace colorimétrique Colormatch RGB</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB</source>
        <translation>Espace colorimétrique NTSC RGB</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB</source>
        <translation>Espace colorimétrique PAL/SECAM RGB</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Lumière de bougie</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Ampoule 60 watts</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Ampoule 100 watts</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Ampoule 200 watts</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Lampe halogène</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Tube fluorescent</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Soleil du matin/du soir</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Soleil de fin de matinée/d&apos;après-midi</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Soleil de midi</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>ciel couvert</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Brouillard</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Ciel bleu (ombre)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>lumière du ciel au nord</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Convertit chaque image chargée dans l&apos;espace colorimétrique choisi.</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>L&apos;espace colorimétrique dans lequel les images sont converties.</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Équilibre les couleurs de chaque image chargée selon une couleur de lumière.</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Source lumineuse de la prise de vue ; « automatique » mesure le blanc dans l&apos;image.</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Saisissez la température de couleur en kelvins ou choisissez-la sur la bande ci-dessous.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Réduit le bruit de chaque image chargée.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Intensité de la réduction du bruit.</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>débruiter davantage les images sombres</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Plus une image est sombre, plus son bruit est réduit.</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>corriger les pixels chauds</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Supprime les pixels isolés trop clairs du capteur.</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Optimisation de l&apos;exposition</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimise les expositions de la série après le chargement.</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>optimiser l&apos;exposition</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Répartit les expositions uniformément sur la plage de luminosité.</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>optimiser les couleurs des zones sombres</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Supprime la dominante de couleur des zones sombres.</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Aligne les expositions de la série entre elles après le chargement.</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>corriger le décalage</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corrige un décalage des images les unes par rapport aux autres.</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>recadrage auto. des images alignées</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Recadre la série sur la zone couverte par toutes les images décalées.</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>corriger mouvement/ cisaillement/ rotation</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corrige le mouvement, le cisaillement et la rotation entre les images.</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>corriger les micro-détails</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Corrige les plus petits écarts entre les images.</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Précision de l&apos;alignement.</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Rayon de recherche</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Jusqu&apos;où l&apos;alignement cherche les décalages.</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>utiliser l&apos;algorithme génétique</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Jusqu&apos;à quatre passes d&apos;alignement qui s&apos;améliorent pas à pas.</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des images fantômes</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Supprime après le chargement les images fantômes des sujets en mouvement.</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>utiliser les niveaux de luminosité locaux</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Compare des niveaux de luminosité locaux plutôt que globaux.</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Intensité de la correction des images fantômes.</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Rétablir tous les réglages par défaut.</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Fermer la fenêtre ; les réglages s&apos;appliquent déjà.</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>ajouter</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>La mémoire disponible est insuffisante.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Le fichier n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Bearbeitungsschritt wurde nicht ausgeführt</source>
        <translation>L&apos;étape de traitement n&apos;a pas été exécutée</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Suppression des pixels chauds</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimisation des zones sombres</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calcul de la balance des blancs</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calcul de la réduction du bruit</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Le fichier image n&apos;a pas pu être rechargé</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Le fichier image rechargé n&apos;a pas la bonne résolution</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Il n&apos;y a pas assez de mémoire disponible.</translation>
    </message>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Erreur critique</translation>
    </message>
</context>
<context>
    <name>IProject</name>
    <message>
        <source>der Schlüssel %1 steht mehrmals in der Datei; es gilt der letzte Wert „%2“, die übrigen werden übergangen</source>
        <translation>la clé %1 figure plusieurs fois dans le fichier ; la dernière valeur « %2 » s&apos;applique, les autres sont ignorées</translation>
    </message>
    <message>
        <source>Projekt %1 nicht geladen: %2</source>
        <translation>Projet %1 non chargé : %2</translation>
    </message>
    <message>
        <source>Projekt %1 nur teilweise geladen: %2</source>
        <translation>Projet %1 chargé en partie seulement : %2</translation>
    </message>
    <message>
        <source>Projekt %1: %2</source>
        <translation>Projet %1 : %2</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Tonemapping Fattal</source>
        <translation>Mappage tonal Fattal</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTMfattal</source>
        <translation>Compresse la plage dynamique au moyen des gradients de l&apos;image : les contours sont conservés tandis que les grands écarts de luminosité sont réduits.</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>tooltip TM Radius</source>
        <translation>Taille du voisinage évalué pour chaque pixel.</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>tooltip TM Intensität</source>
        <translation>Intensité de l&apos;effet.</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Compression des hautes lumières</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation>Degré de compression des zones claires.</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro-détails</translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation>Contraste des grandes structures.</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro-détails</translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation>Contraste des structures fines.</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masquage</translation>
    </message>
    <message>
        <source>tooltip TM Maskierung</source>
        <translation>Courbe qui détermine à quelle luminosité le filtre agit (en bas : pas du tout, en haut : pleinement).</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert</source>
        <translation>Mappage tonal moyenne</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTMmeanlog</source>
        <translation>Rapporte chaque pixel à la moyenne logarithmique de son voisinage ; compression tonale d&apos;aspect naturel.</translation>
    </message>
    <message>
        <source>Tonemapping Mittelwert-Exponent</source>
        <translation>Mappage tonal moyenne exponentielle</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTMmeanexp</source>
        <translation>Comme l&apos;opérateur de moyenne, mais pondère le voisinage de façon exponentielle ; contraste local plus fort.</translation>
    </message>
    <message>
        <source>Tonemapping Sigmoid</source>
        <translation>Mappage tonal sigmoïde</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTMsigmoid</source>
        <translation>Transforme la luminosité par rapport au voisinage au moyen d&apos;une courbe en S ; transitions douces dans les hautes lumières et les ombres.</translation>
    </message>
    <message>
        <source>Tonemapping Surreal</source>
        <translation>Mappage tonal surréaliste</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTMmeandiff</source>
        <translation>Accentue l&apos;écart de chaque pixel par rapport à la moyenne de son voisinage ; un rendu HDR prononcé et surréaliste.</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Renforcement des contours</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelEnhance</source>
        <translation>Renforce les contours et les détails dans le rayon choisi.</translation>
    </message>
    <message>
        <source>tooltip EN Kantenverstärker Radius</source>
        <translation>Taille du voisinage évalué pour chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip EN Kantenverstärker Makrodetail</source>
        <translation>Contraste des grandes structures.</translation>
    </message>
    <message>
        <source>tooltip EN Kantenverstärker Mikrodetail</source>
        <translation>Contraste des structures fines.</translation>
    </message>
    <message>
        <source>tooltip EN Kantenverstärker Maskierung</source>
        <translation>Courbe qui détermine à quelle luminosité le filtre agit (en bas : pas du tout, en haut : pleinement).</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Renforcement des contours teinté</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorEnhance</source>
        <translation>Renforce les contours et colore les détails renforcés avec la teinte choisie.</translation>
    </message>
    <message>
        <source>tooltip EN Farbton Kantenverstärker Radius</source>
        <translation>Taille du voisinage évalué pour chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip EN Farbton Kantenverstärker Makrodetail</source>
        <translation>Contraste des grandes structures.</translation>
    </message>
    <message>
        <source>tooltip EN Farbton Kantenverstärker Mikrodetail</source>
        <translation>Contraste des structures fines.</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>tooltip EN Farbton Kantenverstärker Farbton</source>
        <translation>Couleur utilisée par le filtre ; choisissez-la sur le cercle chromatique ou avec la pipette dans l&apos;image.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Accentuer la netteté</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelSharpen</source>
        <translation>Accentue la netteté des structures fines de l&apos;image.</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Force</translation>
    </message>
    <message>
        <source>tooltip EN Schärfen Stärke</source>
        <translation>Force de l&apos;effet.</translation>
    </message>
    <message>
        <source>tooltip EN Schärfen Maskierung</source>
        <translation>Courbe qui détermine à quelle luminosité le filtre agit (en bas : pas du tout, en haut : pleinement).</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelDeNoiseAverage</source>
        <translation>Réduit le bruit en faisant la moyenne des pixels voisins.</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>tooltip EN Entrauschen Schärfe</source>
        <translation>Degré de netteté ou de douceur du résultat.</translation>
    </message>
    <message>
        <source>tooltip EN Entrauschen Maskierung</source>
        <translation>Courbe qui détermine à quelle luminosité le filtre agit (en bas : pas du tout, en haut : pleinement).</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Débruitage (médian)</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelDeNoiseMedian</source>
        <translation>Réduit le bruit et les valeurs aberrantes isolées avec un filtre médian.</translation>
    </message>
    <message>
        <source>tooltip EN Entrauschen (Median) Schärfe</source>
        <translation>Degré de netteté ou de douceur du résultat.</translation>
    </message>
    <message>
        <source>tooltip EN Entrauschen (Median) Maskierung</source>
        <translation>Courbe qui détermine à quelle luminosité le filtre agit (en bas : pas du tout, en haut : pleinement).</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Débruitage du ciel</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelSkySmooth</source>
        <translation>Lisse les zones proches de la couleur du ciel, comme un ciel bruité, et laisse les contours intacts.</translation>
    </message>
    <message>
        <source>tooltip EN Himmel entrauschen Radius</source>
        <translation>Taille du voisinage évalué pour chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip EN Himmel entrauschen Schärfe</source>
        <translation>Degré de netteté ou de douceur du résultat.</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Couleur du ciel</translation>
    </message>
    <message>
        <source>tooltip EN Himmel entrauschen Himmelfarbe</source>
        <translation>Couleur du ciel dont le bruit est lissé.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelRotate</source>
        <translation>Fait pivoter l&apos;image autour du centre, la tord et l&apos;agrandit.</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Winkel</source>
        <translation>Angle de rotation de l&apos;image.</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Torsion</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Twist</source>
        <translation>Torsion en tourbillon vers le centre.</translation>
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
        <translation>Agrandissement qui comble les bords vides.</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zentrum</source>
        <translation>Centre de l&apos;effet dans l&apos;image.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Correction d&apos;objectif</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelLensCorrection</source>
        <translation>Corrige la distorsion en barillet ou en coussinet d&apos;un objectif.</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Stärke</source>
        <translation>Force de l&apos;effet.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Position</source>
        <translation>Emplacement de l&apos;effet dans l&apos;image.</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelAirbag</source>
        <translation>Bombe l&apos;image vers l&apos;extérieur autour de la position choisie.</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Déformation</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Verzerrung</source>
        <translation>Force du bombement.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation>Agrandissement qui comble les bords vides.</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Position</source>
        <translation>Emplacement de l&apos;effet dans l&apos;image.</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>point noir/blanc automatique</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelautomaticbwpoint</source>
        <translation>Étire la luminosité pour que l&apos;image utilise toute la plage du noir au blanc.</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Luminosité contraste gamma</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelBasicTools</source>
        <translation>Règle la luminosité, le contraste et le gamma de l&apos;image.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip EX Helligkeit Kontrast Gamma Helligkeit</source>
        <translation>Éclaircit ou assombrit l&apos;image.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>tooltip EX Helligkeit Kontrast Gamma Kontrast</source>
        <translation>Écart entre les zones claires et sombres.</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <source>geringer</source>
        <translation>plus faible</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>plus fort</translation>
    </message>
    <message>
        <source>tooltip EX Helligkeit Kontrast Gamma Gamma Korrektur</source>
        <translation>Éclaircit ou assombrit les tons moyens ; le noir et le blanc restent.</translation>
    </message>
    <message>
        <source>tooltip EX Helligkeit Kontrast Gamma Maskierung</source>
        <translation>Courbe qui détermine à quelle luminosité le filtre agit (en bas : pas du tout, en haut : pleinement).</translation>
    </message>
    <message>
        <source>Licht/Schatten anpassen</source>
        <translation>Ajuster hautes lumières/ombres</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelLightShadow</source>
        <translation>Écrête les hautes lumières et les ombres et les éclaircit ou assombrit séparément.</translation>
    </message>
    <message>
        <source>Lichter abschneiden</source>
        <translation>Écrêter les hautes lumières</translation>
    </message>
    <message>
        <source>50% grau</source>
        <translation>gris 50%</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>tooltip EX Licht/Schatten anpassen Lichter abschneiden</source>
        <translation>Luminosité à partir de laquelle les pixels deviennent blancs.</translation>
    </message>
    <message>
        <source>Schatten abschneiden</source>
        <translation>Écrêter les ombres</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>tooltip EX Licht/Schatten anpassen Schatten abschneiden</source>
        <translation>Luminosité en dessous de laquelle les pixels deviennent noirs.</translation>
    </message>
    <message>
        <source>Lichter anpassen</source>
        <translation>Ajuster les hautes lumières</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>plus sombre</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>plus clair</translation>
    </message>
    <message>
        <source>tooltip EX Licht/Schatten anpassen Lichter anpassen</source>
        <translation>Éclaircit ou assombrit les hautes lumières.</translation>
    </message>
    <message>
        <source>Schatten anpassen</source>
        <translation>Ajuster les ombres</translation>
    </message>
    <message>
        <source>tooltip EX Licht/Schatten anpassen Schatten anpassen</source>
        <translation>Éclaircit ou assombrit les ombres.</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>point noir/blanc manuel</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelmanualbwpoint</source>
        <translation>Règle manuellement le point noir et le point blanc ; les valeurs intermédiaires sont étirées.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>tooltip EX manueller Schwarz/Weißpunkt Schwarzpunkt</source>
        <translation>Luminosité qui devient noire.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>tooltip EX manueller Schwarz/Weißpunkt Weißpunkt</source>
        <translation>Luminosité qui devient blanche.</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignettage</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelVignette</source>
        <translation>Assombrit ou éclaircit les bords de l&apos;image autour du centre choisi.</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip EX Vignettierung Intensität</source>
        <translation>Intensité de l&apos;effet.</translation>
    </message>
    <message>
        <source>tooltip EX Vignettierung Schärfe</source>
        <translation>Dureté de la transition du vignettage.</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>cercle</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>image</translation>
    </message>
    <message>
        <source>tooltip EX Vignettierung Seitenverhältnis</source>
        <translation>Forme du vignettage, du cercle aux proportions de l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip EX Vignettierung Position</source>
        <translation>Emplacement de l&apos;effet dans l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip EX Vignettierung Farbton</source>
        <translation>Couleur du vignettage.</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Courbe tonale</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelGradationLagrange</source>
        <translation>Modifie la luminosité au moyen d&apos;une courbe tonale librement réglable.</translation>
    </message>
    <message>
        <source>tooltip EX Gradationskurve Gradationskurve</source>
        <translation>Courbe de l&apos;ancienne luminosité (horizontale) à la nouvelle (verticale).</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Conversion en niveaux de gris</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelGreyscale</source>
        <translation>Convertit l&apos;image en niveaux de gris ; les parts déterminent la luminosité de chaque gamme de couleurs.</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Part de rouge</translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Rotanteil</source>
        <translation>Luminosité des zones rouges dans l&apos;image en gris.</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Part de jaune</translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Gelbanteil</source>
        <translation>Luminosité des zones jaunes dans l&apos;image en gris.</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Part de vert</translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Grünanteil</source>
        <translation>Luminosité des zones vertes dans l&apos;image en gris.</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Part de cyan</translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Cyananteil</source>
        <translation>Luminosité des zones cyan dans l&apos;image en gris.</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Part de bleu</translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Blauanteil</source>
        <translation>Luminosité des zones bleues dans l&apos;image en gris.</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Part de violet</translation>
    </message>
    <message>
        <source>tooltip EX Graustufenumwandlung Violettanteil</source>
        <translation>Luminosité des zones violettes dans l&apos;image en gris.</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Ajouter du grain</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelAddGrain</source>
        <translation>Ajoute du grain de film.</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip EX Körnung hinzufügen Körnung</source>
        <translation>Force du grain.</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>tooltip EX Körnung hinzufügen Glättung</source>
        <translation>Taille des grains.</translation>
    </message>
    <message>
        <source>tooltip EX Körnung hinzufügen Maskierung</source>
        <translation>Courbe qui détermine à quelle luminosité le filtre agit (en bas : pas du tout, en haut : pleinement).</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Bleach bypass</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelBleachBypass</source>
        <translation>Imite le bleach bypass : plus de contraste, moins de couleur.</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>tooltip EX Bleach Bypass Stärke</source>
        <translation>Force de l&apos;effet.</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Désaturation</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>incolore</translation>
    </message>
    <message>
        <source>tooltip EX Bleach Bypass Entfärbung</source>
        <translation>Degré de suppression des couleurs.</translation>
    </message>
    <message>
        <source>tooltip EX Bleach Bypass Maskierung</source>
        <translation>Courbe qui détermine à quelle luminosité le filtre agit (en bas : pas du tout, en haut : pleinement).</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Voile lumineux</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelVeilingGlare</source>
        <translation>Ajoute le voile de lumière que les zones claires produisent dans un objectif.</translation>
    </message>
    <message>
        <source>tooltip EX Veiling Glare Radius</source>
        <translation>Taille du voisinage évalué pour chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip EX Veiling Glare Stärke</source>
        <translation>Force de l&apos;effet.</translation>
    </message>
    <message>
        <source>tooltip EX Veiling Glare Maskierung</source>
        <translation>Courbe qui détermine à quelle luminosité le filtre agit (en bas : pas du tout, en haut : pleinement).</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation>balance des blancs locale automatique</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelLocalWhitebalance</source>
        <translation>Supprime automatiquement les dominantes de couleur, zone par zone.</translation>
    </message>
    <message>
        <source>tooltip CO automatischer lokaler Weißabgleich Radius</source>
        <translation>Taille du voisinage évalué pour chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip CO automatischer lokaler Weißabgleich Stärke</source>
        <translation>Force de l&apos;effet.</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>corriger l&apos;aberration chromatique</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelChromaticAberration</source>
        <translation>Réduit les franges colorées le long des contours.</translation>
    </message>
    <message>
        <source>tooltip CO chromatische Aberrationen korrigieren Radius</source>
        <translation>Taille du voisinage évalué pour chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip CO chromatische Aberrationen korrigieren Schärfe</source>
        <translation>Degré de netteté ou de douceur du résultat.</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorIntensity</source>
        <translation>Renforce ou atténue la saturation des couleurs.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Stärke</source>
        <translation>Force de l&apos;effet.</translation>
    </message>
    <message>
        <source>tooltip CO Farbleuchtkraft Maskierung</source>
        <translation>Courbe qui détermine à quelle luminosité le filtre agit (en bas : pas du tout, en haut : pleinement).</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorTemperature</source>
        <translation>Décale les couleurs vers des tons plus froids ou plus chauds.</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>froid</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Temperatur</source>
        <translation>Température de couleur en kelvins.</translation>
    </message>
    <message>
        <source>tooltip CO Farbtemperatur Maskierung</source>
        <translation>Courbe qui détermine à quelle luminosité le filtre agit (en bas : pas du tout, en haut : pleinement).</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>teinte grise</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorTint</source>
        <translation>Délave les couleurs vers un ton grisâtre.</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Blanchiment</translation>
    </message>
    <message>
        <source>tooltip CO graue Tinte Bleichung</source>
        <translation>Degré de délavage des couleurs.</translation>
    </message>
    <message>
        <source>tooltip CO graue Tinte Maskierung</source>
        <translation>Courbe qui détermine à quelle luminosité le filtre agit (en bas : pas du tout, en haut : pleinement).</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Teinte saturation exposition</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelHSL</source>
        <translation>Fait tourner la teinte et modifie la saturation et l&apos;exposition.</translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation>tourner à gauche</translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation>tourner à droite</translation>
    </message>
    <message>
        <source>tooltip CO Farbton Sättigung Belichtung Farbton</source>
        <translation>Couleur utilisée par le filtre ; choisissez-la sur le cercle chromatique ou avec la pipette dans l&apos;image.</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip CO Farbton Sättigung Belichtung Sättigung</source>
        <translation>Saturation des couleurs.</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>tooltip CO Farbton Sättigung Belichtung Belichtung</source>
        <translation>Luminosité des couleurs.</translation>
    </message>
    <message>
        <source>tooltip CO Farbton Sättigung Belichtung Maskierung</source>
        <translation>Courbe qui détermine à quelle luminosité le filtre agit (en bas : pas du tout, en haut : pleinement).</translation>
    </message>
    <message>
        <source>Licht/Schatten färben</source>
        <translation>Colorer hautes lumières/ombres</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorLightShadow</source>
        <translation>Renforce séparément la couleur des hautes lumières et des ombres.</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Colorer les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip CO Licht/Schatten färben Lichter färben</source>
        <translation>Intensité colorée des hautes lumières.</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Colorer les ombres</translation>
    </message>
    <message>
        <source>tooltip CO Licht/Schatten färben Schatten färben</source>
        <translation>Intensité colorée des ombres.</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelNegative</source>
        <translation>Inverse toutes les couleurs.</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>balance des blancs manuelle</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelWhitebalance</source>
        <translation>Supprime une dominante de couleur ; choisissez une couleur qui doit être neutre.</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>tooltip CO manueller Weißabgleich Farbe</source>
        <translation>Couleur qui doit devenir gris neutre.</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorBalance</source>
        <translation>Décale les couleurs entre des couleurs opposées.</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-rouge</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Cyan-Rot</source>
        <translation>Décale les couleurs entre le cyan et le rouge.</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-vert</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Magenta-Grün</source>
        <translation>Décale les couleurs entre le magenta et le vert.</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Jaune-bleu</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>tooltip CO Farbbalance Gelb-Blau</source>
        <translation>Décale les couleurs entre le jaune et le bleu.</translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation>Réflecteur photo</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelAddReflector</source>
        <translation>Éclaire l&apos;image comme un réflecteur, avec une lumière colorée venant de la position choisie.</translation>
    </message>
    <message>
        <source>tooltip CO Foto-Reflektor Position</source>
        <translation>Emplacement du réflecteur.</translation>
    </message>
    <message>
        <source>tooltip CO Foto-Reflektor Farbe</source>
        <translation>Couleur de la lumière réfléchie.</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Virage sépia</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelSepia</source>
        <translation>Vire l&apos;image dans une seule teinte choisie.</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Tönung Maskierung</source>
        <translation>Courbe qui détermine à quelle luminosité le filtre agit (en bas : pas du tout, en haut : pleinement).</translation>
    </message>
    <message>
        <source>tooltip CO Sepia Tönung Farbton</source>
        <translation>Couleur utilisée par le filtre ; choisissez-la sur le cercle chromatique ou avec la pipette dans l&apos;image.</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorPalette</source>
        <translation>Renforce ou atténue certaines gammes de couleurs.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Rot</source>
        <translation>Force des tons rouges.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Orange</source>
        <translation>Force des tons orange.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Gelb</source>
        <translation>Force des tons jaunes.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Grün</source>
        <translation>Force des tons verts.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Himmelblau</source>
        <translation>Force des tons bleu ciel.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Königsblau</source>
        <translation>Force des tons bleu roi.</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Pourpre</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Lila</source>
        <translation>Force des tons pourpres.</translation>
    </message>
    <message>
        <source>tooltip CO Farbpalette Magenta</source>
        <translation>Force des tons magenta.</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Lueur de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelImageBloom</source>
        <translation>Fait rayonner doucement les zones claires sur leur voisinage.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Radius</source>
        <translation>Taille du voisinage évalué pour chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Stärke</source>
        <translation>Force de l&apos;effet.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Temperatur</source>
        <translation>Température de couleur en kelvins.</translation>
    </message>
    <message>
        <source>tooltip SM Bildleuchten Maskierung</source>
        <translation>Courbe qui détermine à quelle luminosité le filtre agit (en bas : pas du tout, en haut : pleinement).</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>flou préservant les contours</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelImageSmooth</source>
        <translation>Floute en conservant les contours.</translation>
    </message>
    <message>
        <source>tooltip SM kantenerhaltende Weichzeichnung Radius</source>
        <translation>Taille du voisinage évalué pour chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip SM kantenerhaltende Weichzeichnung Schärfe</source>
        <translation>Degré de netteté ou de douceur du résultat.</translation>
    </message>
    <message>
        <source>tooltip SM kantenerhaltende Weichzeichnung Maskierung</source>
        <translation>Courbe qui détermine à quelle luminosité le filtre agit (en bas : pas du tout, en haut : pleinement).</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Flou par teinte</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelColorSmooth</source>
        <translation>Floute les zones proches de la teinte choisie.</translation>
    </message>
    <message>
        <source>tooltip SM Farbton Weichzeichnung Radius</source>
        <translation>Taille du voisinage évalué pour chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip SM Farbton Weichzeichnung Schärfe</source>
        <translation>Degré de netteté ou de douceur du résultat.</translation>
    </message>
    <message>
        <source>tooltip SM Farbton Weichzeichnung Farbton</source>
        <translation>Couleur utilisée par le filtre ; choisissez-la sur le cercle chromatique ou avec la pipette dans l&apos;image.</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelFocus</source>
        <translation>Floute l&apos;image en dehors d&apos;une zone nette autour du centre.</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Weichzeichnung</source>
        <translation>Force du flou en dehors de la zone nette.</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Radius</source>
        <translation>Taille de la zone nette autour du centre.</translation>
    </message>
    <message>
        <source>tooltip SM Fokus Zentrum</source>
        <translation>Centre de l&apos;effet dans l&apos;image.</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation>Image en cire</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelWaxPaint</source>
        <translation>Donne à l&apos;image l&apos;aspect d&apos;un moulage en cire.</translation>
    </message>
    <message>
        <source>tooltip AR Wachsbild Radius</source>
        <translation>Taille du voisinage évalué pour chaque pixel.</translation>
    </message>
    <message>
        <source>tooltip AR Wachsbild Schärfe</source>
        <translation>Degré de netteté ou de douceur du résultat.</translation>
    </message>
    <message>
        <source>tooltip AR Wachsbild Position</source>
        <translation>Direction d&apos;où la lumière tombe sur la cire.</translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation>Style BD</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelComicPaint</source>
        <translation>Dessine l&apos;image en style BD avec des contours et peu de niveaux de couleur.</translation>
    </message>
    <message>
        <source>tooltip AR Comic-Stil Radius</source>
        <translation>Taille du voisinage évalué pour chaque pixel.</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>épais</translation>
    </message>
    <message>
        <source>tooltip AR Comic-Stil Linienstärke</source>
        <translation>Épaisseur des traits dessinés.</translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation>Solarisation</translation>
    </message>
    <message>
        <source>tooltip AR Comic-Stil Solarisierung</source>
        <translation>Inversion des tons clairs.</translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>peu</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>tous</translation>
    </message>
    <message>
        <source>tooltip AR Comic-Stil Abstufungen</source>
        <translation>Nombre de niveaux de couleur.</translation>
    </message>
    <message>
        <source>tooltip AR Comic-Stil Farbe</source>
        <translation>Couleur des contours.</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Dessin au crayon</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelPencilPaint</source>
        <translation>Transforme l&apos;image en dessin au crayon.</translation>
    </message>
    <message>
        <source>tooltip AR Bleistiftzeichnung Linienstärke</source>
        <translation>Épaisseur des traits dessinés.</translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation>Dureté du trait</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>dur</translation>
    </message>
    <message>
        <source>tooltip AR Bleistiftzeichnung Linienhärte</source>
        <translation>Dureté des traits dessinés.</translation>
    </message>
    <message>
        <source>tooltip AR Bleistiftzeichnung Maskierung</source>
        <translation>Courbe qui détermine à quelle luminosité le filtre agit (en bas : pas du tout, en haut : pleinement).</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt-shift</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelTiltShift</source>
        <translation>Floute l&apos;image en dehors d&apos;une bande pour qu&apos;elle ressemble à une maquette miniature.</translation>
    </message>
    <message>
        <source>tooltip AR Tilt Shift Radius</source>
        <translation>Taille du voisinage évalué pour chaque pixel.</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>tooltip AR Tilt Shift Breite</source>
        <translation>Largeur de la bande nette.</translation>
    </message>
    <message>
        <source>tooltip AR Tilt Shift Farbe</source>
        <translation>Saturation des couleurs du résultat.</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Ligne de netteté</translation>
    </message>
    <message>
        <source>tooltip AR Tilt Shift Schärfegrenze</source>
        <translation>Ligne le long de laquelle l&apos;image reste nette.</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Postérisation</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelPosterize</source>
        <translation>Réduit le nombre de niveaux de couleur.</translation>
    </message>
    <message>
        <source>tooltip AR Posterize Abstufungen</source>
        <translation>Nombre de niveaux de couleur.</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Sous l&apos;eau</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelUnderWater</source>
        <translation>Colore l&apos;image comme si elle avait été prise sous l&apos;eau.</translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation>Profondeur d&apos;eau</translation>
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
        <translation>Profondeur en mètres imitée par l&apos;eau.</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Distorsion en vagues</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelWaveDistort</source>
        <translation>Déforme l&apos;image avec des vagues.</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation>fréquence horizontale</translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort horizontal Frequenz</source>
        <translation>Nombre de vagues à l&apos;horizontale.</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>fréquence verticale</translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort vertikal Frequenz</source>
        <translation>Nombre de vagues à la verticale.</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>amplitude horizontale</translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort horizontal Amplitude</source>
        <translation>Hauteur des vagues à l&apos;horizontale.</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>amplitude verticale</translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort vertikal Amplitude</source>
        <translation>Hauteur des vagues à la verticale.</translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort Zoom</source>
        <translation>Agrandissement qui comble les bords vides.</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation>Réflexion des vagues</translation>
    </message>
    <message>
        <source>tooltip AR Wave Distort Wellenreflektion</source>
        <translation>Courbe qui règle la force des vagues selon la luminosité.</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelBorder</source>
        <translation>Ajoute un cadre aux coins arrondis ou carrés.</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>eckig</source>
        <translation>carré</translation>
    </message>
    <message>
        <source>rund</source>
        <translation>rond</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Rundung</source>
        <translation>Arrondi des coins du cadre.</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Breite</source>
        <translation>Largeur du cadre.</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Couleur du bord</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Randfarbe</source>
        <translation>Couleur du cadre.</translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation>Sin City</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelSinCity</source>
        <translation>Passe l&apos;image en noir et blanc et ne conserve que les couleurs proches de la teinte choisie.</translation>
    </message>
    <message>
        <source>tooltip AR Sin City Gradationskurve</source>
        <translation>Courbe de l&apos;ancienne luminosité (horizontale) à la nouvelle (verticale).</translation>
    </message>
    <message>
        <source>tooltip AR Sin City Farbton</source>
        <translation>Couleur utilisée par le filtre ; choisissez-la sur le cercle chromatique ou avec la pipette dans l&apos;image.</translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation>Sin City inversé</translation>
    </message>
    <message>
        <source>tooltip KQ_calcPixelInvSinCity</source>
        <translation>Passe en noir et blanc les couleurs proches de la teinte choisie et conserve toutes les autres.</translation>
    </message>
    <message>
        <source>tooltip AR Sin City Invers Gradationskurve</source>
        <translation>Courbe de l&apos;ancienne luminosité (horizontale) à la nouvelle (verticale).</translation>
    </message>
    <message>
        <source>tooltip AR Sin City Invers Farbton</source>
        <translation>Couleur utilisée par le filtre ; choisissez-la sur le cercle chromatique ou avec la pipette dans l&apos;image.</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Manière dont le résultat du filtre est mélangé à l&apos;image.</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Ausgewogen</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>Sanft</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Lebendig</source>
        <translation>Vif</translation>
    </message>
    <message>
        <source>Hell und klar</source>
        <translation>Clair et net</translation>
    </message>
    <message>
        <source>Warmes Licht</source>
        <translation>Lumière chaude</translation>
    </message>
    <message>
        <source>Grunge</source>
        <translation>Grunge</translation>
    </message>
    <message>
        <source>Traumwelt</source>
        <translation>Monde de rêve</translation>
    </message>
    <message>
        <source>Gemalt</source>
        <translation>Peint</translation>
    </message>
    <message>
        <source>Drama</source>
        <translation>Drame</translation>
    </message>
    <message>
        <source>Neonnacht</source>
        <translation>Nuit néon</translation>
    </message>
    <message>
        <source>Klarer Himmel</source>
        <translation>Ciel dégagé</translation>
    </message>
    <message>
        <source>Goldene Stunde</source>
        <translation>Heure dorée</translation>
    </message>
    <message>
        <source>Weite und Tiefe</source>
        <translation>Étendue et profondeur</translation>
    </message>
    <message>
        <source>Sattes Grün</source>
        <translation>Vert profond</translation>
    </message>
    <message>
        <source>Dunst</source>
        <translation>Brume</translation>
    </message>
    <message>
        <source>Klare Linien</source>
        <translation>Lignes nettes</translation>
    </message>
    <message>
        <source>Innenraum</source>
        <translation>Intérieur</translation>
    </message>
    <message>
        <source>Fassade</source>
        <translation>Façade</translation>
    </message>
    <message>
        <source>Kühler Beton</source>
        <translation>Béton froid</translation>
    </message>
    <message>
        <source>Stadt bei Nacht</source>
        <translation>Ville la nuit</translation>
    </message>
    <message>
        <source>Klassisch</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Harter Kontrast</source>
        <translation>Contraste dur</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>Silberdruck</source>
        <translation>Tirage argentique</translation>
    </message>
    <message>
        <source>Infrarot</source>
        <translation>Infrarouge</translation>
    </message>
    <message>
        <source>Comic</source>
        <translation>Bande dessinée</translation>
    </message>
    <message>
        <source>Bleistift</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Miniatur</source>
        <translation>Miniature</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Sans blanchiment</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation>Image à la cire</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>user</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>natural</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>surreal</source>
        <translation>Surréaliste</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>Paysage</translation>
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
        <translation>Artistique</translation>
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
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Chargement des images</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation des images</translation>
    </message>
    <message>
        <source>HDR Erzeugung</source>
        <translation>Création HDR</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Enregistrement de l&apos;image</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exportation de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Tone mapping</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Alignement des images</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Optimisation de l&apos;exposition</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Suppression des fantômes</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrement du projet</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Chargement du projet</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialisation du système</translation>
    </message>
    <message>
        <source>Prüfe OpenCL</source>
        <translation>Vérification d&apos;OpenCL</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>activer</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>désactiver</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>tout activer</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>activer jusqu&apos;ici</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>activer seulement celui-ci</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>tout désactiver</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>copier</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>réinitialiser</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>au début</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>à la fin</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>supprimer</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>tout supprimer</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>réinitialiser</translation>
    </message>
</context>
</TS>
