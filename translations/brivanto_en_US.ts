<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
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
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDRExposureDockWidget</source>
        <translation>&lt;h3&gt;Exposure series&lt;/h3&gt;&lt;p&gt;Each shot of the series has its own box here with a thumbnail and its weight map. The main shot is marked &lt;b&gt;Master&lt;/b&gt;.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;The tick box includes a shot in the HDR image or leaves it out.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Global weight&lt;/b&gt; sets how strongly the shot contributes overall.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Exposure value&lt;/b&gt; makes a shot darker or brighter.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Add synthetic image&lt;/b&gt; creates an extra, computed exposure.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;The weight presets at the top set all weights at once.&lt;/p&gt;</translation>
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
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDROperatorDockWidget</source>
        <translation>&lt;h3&gt;HDR operators&lt;/h3&gt;&lt;p&gt;Choose the method that weights the shots and fuses them into one HDR image, and set its controls.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;The &lt;b&gt;HDR presets&lt;/b&gt; offer proven combinations of method and control values.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Smoothing&lt;/b&gt; sets how softly the weight maps blend into each other.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;In real-time mode every change is computed at once; otherwise press the preview&apos;s refresh button.&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;Calculation&lt;/h3&gt;&lt;p&gt;These settings steer the computation: the HDR gamma, the size of the preview and the use of several processor cores. After you apply them the current image is computed again.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>HDRPostProcessingDockWidget</source>
        <translation>&lt;h3&gt;Expert mode&lt;/h3&gt;&lt;p&gt;Edit the chain of tone mapping and post-processing filters step by step.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Add a tone-mapping method or a filter from the lists&apos; context menus.&lt;/li&gt;&lt;li&gt;Click a step to show its controls; the order of the steps shapes the result.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;You can save the changed chain as a preset of your own.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;h3&gt;Combine presets&lt;/h3&gt;&lt;p&gt;Choose two presets: the combined preset runs the steps of the first and then those of the second. The result is shown on the right; &lt;b&gt;Combine&lt;/b&gt; asks for a name and saves it.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>HDRPresetsDockWidget</source>
        <translation>&lt;h3&gt;Presets&lt;/h3&gt;&lt;p&gt;Each tile shows your HDR image with one preset of tone mapping and filters. Click a tile to apply it to the preview; in expert mode you can then change it in detail.&lt;/p&gt;&lt;p&gt;The small buttons of a tile copy, save, rename, delete or reset a preset.&lt;/p&gt;</translation>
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
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>HDRRAWDevelopmentWindow VERSION_NORMAL</source>
        <translation>&lt;h3&gt;RAW development&lt;/h3&gt;&lt;p&gt;These steps prepare the shots before they are fused: removing hot pixels, optimizing dark areas, white balance, noise reduction and conversion into a color space. They are joined by aligning the shots, optimizing the exposures and removing ghosts with a chosen strength.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>Color space sRGB</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Color space Adobe RGB</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>Color space ProPhoto RGB</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB</source>
        <translation>Color space Apple RGB</translation>
    </message>
    <message>
        <source>Colorspace Best RGB</source>
        <translation>Color space Best RGB</translation>
    </message>
    <message>
        <source>Colorspace Wide Gamut RGB</source>
        <translation>Color space Wide Gamut RGB</translation>
    </message>
    <message>
        <source>Colorspace Colormatch RGB</source>
        <translation>Color space Colormatch RGB</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB</source>
        <translation>Color space NTSC RGB</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB</source>
        <translation>Color space PAL/SECAM RGB</translation>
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
        <translation>Optimizing dark areas</translation>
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
        <translation>Optimizing exposure</translation>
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
</TS>
