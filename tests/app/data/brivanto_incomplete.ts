<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<!-- A translation file that translates texts but not "Program"/"VERSION_NAME". -->
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Poursuivre</translation>
    </message>
</context>
</TS>
