<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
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
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDRExposureDockWidget</source>
        <translation>&lt;h3&gt;Série d&apos;expositions&lt;/h3&gt;&lt;p&gt;Chaque prise de la série a ici sa propre case avec une vignette et sa carte de pondération. La prise principale est marquée &lt;b&gt;Master&lt;/b&gt;.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;La case à cocher inclut la prise dans l&apos;image HDR ou l&apos;en exclut.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Poids global&lt;/b&gt; règle l&apos;importance de la prise dans l&apos;ensemble.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Valeur d&apos;exposition&lt;/b&gt; assombrit ou éclaircit une prise.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Ajouter une image synthétique&lt;/b&gt; crée une exposition supplémentaire calculée.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Les préréglages de pondération en haut règlent tous les poids à la fois.&lt;/p&gt;</translation>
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
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDROperatorDockWidget</source>
        <translation>&lt;h3&gt;Algorithmes HDR&lt;/h3&gt;&lt;p&gt;Choisissez la méthode qui pondère les prises et les fusionne en une image HDR, puis réglez ses curseurs.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Les &lt;b&gt;préréglages HDR&lt;/b&gt; proposent des combinaisons éprouvées de méthode et de valeurs.&lt;/li&gt;&lt;li&gt;Le &lt;b&gt;lissage&lt;/b&gt; détermine la douceur de la transition entre les cartes de pondération.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;En mode temps réel, chaque modification est calculée immédiatement ; sinon, cliquez sur le bouton d&apos;actualisation de l&apos;aperçu.&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;Calcul&lt;/h3&gt;&lt;p&gt;Ces réglages pilotent les calculs : le gamma HDR, la taille de l&apos;aperçu et l&apos;utilisation de plusieurs cœurs du processeur. Après application, l&apos;image courante est recalculée.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>HDRPostProcessingDockWidget</source>
        <translation>&lt;h3&gt;Mode expert&lt;/h3&gt;&lt;p&gt;Modifiez pas à pas la chaîne de tone mapping et de filtres de post-traitement.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Ajoutez une méthode de tone mapping ou un filtre depuis le menu contextuel des listes.&lt;/li&gt;&lt;li&gt;Cliquez sur une étape pour afficher ses réglages ; l&apos;ordre des étapes détermine le résultat.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;La chaîne modifiée peut être enregistrée comme préréglage personnel.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;h3&gt;Combiner des préréglages&lt;/h3&gt;&lt;p&gt;Choisissez deux préréglages : le préréglage combiné exécute d&apos;abord les étapes du premier, puis celles du second. Le résultat s&apos;affiche à droite ; &lt;b&gt;Combiner&lt;/b&gt; demande un nom et l&apos;enregistre.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>HDRPresetsDockWidget</source>
        <translation>&lt;h3&gt;Préréglages&lt;/h3&gt;&lt;p&gt;Chaque vignette montre votre image HDR avec un préréglage de tone mapping et de filtres. Cliquez sur une vignette pour l&apos;appliquer à l&apos;aperçu ; le mode expert permet ensuite de la modifier en détail.&lt;/p&gt;&lt;p&gt;Les petits boutons d&apos;une vignette copient, enregistrent, renomment, suppriment ou réinitialisent un préréglage.&lt;/p&gt;</translation>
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
</TS>
