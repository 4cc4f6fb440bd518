<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Choices</name>
    <message>
        <source>right to left</source>
        <translation>von rechts</translation>
    </message>
    <message>
        <source>left to right</source>
        <translation>von links</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tessarin: %1 holds another user&apos;s settings.xml or journal; name a folder of your own.</source>
        <translation>tessarin: %1 enthält settings.xml oder das Journal eines anderen Benutzers; geben Sie einen eigenen Ordner an.</translation>
    </message>
    <message>
        <source>Without options the start window opens. The choices are kept in settings.xml and the
finished stages in journal.sqlite; --paths shows where.</source>
        <translation>Ohne Optionen öffnet sich das Startfenster. Die Einstellungen stehen in settings.xml,
die beendeten Etappen in journal.sqlite; --paths zeigt, wo.</translation>
    </message>
    <message>
        <source>A drill for dividing large whole numbers mentally, run as a timed competition stage.</source>
        <translation>Ein Training im Kopfrechnen: große ganze Zahlen teilen, als Wettkampfetappe auf Zeit.</translation>
    </message>
    <message>
        <source>Show this help and end.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Keep settings.xml and journal.sqlite in &lt;folder&gt; (made when missing), for a portable copy or a second person on one account.</source>
        <translation>settings.xml und journal.sqlite in &lt;Ordner&gt; ablegen (wird bei Bedarf angelegt), für eine tragbare Kopie oder eine zweite Person unter einem Konto.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Show where the choices and the journal are kept, and end.</source>
        <translation>Zeigen, wo die Einstellungen und das Journal liegen, und beenden.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>The folder given to --folder is empty.</source>
        <translation>Der Ordnername nach --folder ist leer.</translation>
    </message>
</context>
<context>
    <name>Journal</name>
    <message>
        <source>The journal %1 cannot be written (its folder is read-only); stages are kept in %2 instead.</source>
        <translation>Das Journal %1 kann nicht geschrieben werden (sein Ordner ist schreibgeschützt); die Etappen werden stattdessen in %2 gespeichert.</translation>
    </message>
    <message>
        <source>the journal file cannot be opened</source>
        <translation>die Journaldatei lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>the journal is locked by another running copy of Tessarin</source>
        <translation>das Journal ist von einer anderen laufenden Tessarin-Kopie gesperrt</translation>
    </message>
    <message>
        <source>the journal file or its folder is read-only</source>
        <translation>die Journaldatei oder ihr Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the journal file is damaged and could not be moved aside</source>
        <translation>die Journaldatei ist beschädigt und ließ sich nicht beiseitelegen</translation>
    </message>
    <message>
        <source>the journal was written by a newer version of Tessarin</source>
        <translation>das Journal stammt von einer neueren Tessarin-Version</translation>
    </message>
    <message>
        <source>its figures are not valid</source>
        <translation>ihre Werte sind ungültig</translation>
    </message>
    <message>
        <source>the file at the journal&apos;s place is not a Tessarin journal and could not be moved aside</source>
        <translation>die Datei am Ort des Journals ist kein Tessarin-Journal und ließ sich nicht beiseitelegen</translation>
    </message>
    <message>
        <source>the journal took too long to answer</source>
        <translation>das Journal hat zu lange nicht geantwortet</translation>
    </message>
    <message>
        <source>writing the journal failed</source>
        <translation>das Schreiben ins Journal ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>A damaged journal was moved aside as %1; a new one was started.</source>
        <translation>Ein beschädigtes Journal wurde als %1 beiseitegelegt; ein neues wurde begonnen.</translation>
    </message>
    <message>
        <source>The file at the journal&apos;s place was not a Tessarin journal; it was moved aside as %1 and a new journal started.</source>
        <translation>Die Datei am Ort des Journals war kein Tessarin-Journal; sie wurde als %1 beiseitegelegt und ein neues Journal begonnen.</translation>
    </message>
    <message>
        <source>A damaged journal was moved aside as %1; a new one was started, 1 stage saved from it.</source>
        <translation>Ein beschädigtes Journal wurde als %1 beiseitegelegt; ein neues wurde begonnen, 1 Etappe daraus gerettet.</translation>
    </message>
    <message>
        <source>The file at the journal&apos;s place was not a Tessarin journal; it was moved aside as %1 and a new journal started, 1 stage saved from it.</source>
        <translation>Die Datei am Ort des Journals war kein Tessarin-Journal; sie wurde als %1 beiseitegelegt und ein neues Journal begonnen, 1 Etappe daraus gerettet.</translation>
    </message>
    <message>
        <source>A damaged journal was moved aside as %1; a new one was started, %2 stages saved from it.</source>
        <translation>Ein beschädigtes Journal wurde als %1 beiseitegelegt; ein neues wurde begonnen, %2 Etappen daraus gerettet.</translation>
    </message>
    <message>
        <source>The file at the journal&apos;s place was not a Tessarin journal; it was moved aside as %1 and a new journal started, %2 stages saved from it.</source>
        <translation>Die Datei am Ort des Journals war kein Tessarin-Journal; sie wurde als %1 beiseitegelegt und ein neues Journal begonnen, %2 Etappen daraus gerettet.</translation>
    </message>
    <message>
        <source>The last stage could not be kept: %1.</source>
        <translation>Die letzte Etappe konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>memory</source>
        <translation>dem Arbeitsspeicher</translation>
    </message>
    <message>
        <source>It waits in %1 until %2 can take it.</source>
        <translation>Sie wartet in %1, bis %2 sie aufnehmen kann.</translation>
    </message>
    <message>
        <source>The journal cannot be written: %1; new stages wait beside it.</source>
        <translation>Das Journal kann nicht geschrieben werden: %1; neue Etappen warten daneben.</translation>
    </message>
    <message>
        <source>The journal cannot be written: %1 (%2); new stages wait beside it.</source>
        <translation>Das Journal kann nicht geschrieben werden: %1 (%2); neue Etappen warten daneben.</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>New personal best</source>
        <translation>Neue persönliche Bestleistung</translation>
    </message>
    <message>
        <source>New personal best for %1</source>
        <translation>Neue persönliche Bestleistung für %1</translation>
    </message>
</context>
<context>
    <name>StageCode</name>
    <message>
        <source>A stage code looks like %1.</source>
        <translation>Ein Etappencode sieht so aus: %1.</translation>
    </message>
    <message>
        <source>Stage codes have no 0, O, 1, I or L: check the character &quot;%1&quot;.</source>
        <translation>Etappencodes enthalten kein 0, O, 1, I oder L: prüfen Sie das Zeichen „%1“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a character of stage codes.</source>
        <translation>„%1“ kommt in Etappencodes nicht vor.</translation>
    </message>
    <message>
        <source>This text has a character that stage codes do not use.</source>
        <translation>Dieser Text enthält ein Zeichen, das Etappencodes nicht verwenden.</translation>
    </message>
    <message>
        <source>Type a stage code.</source>
        <translation>Geben Sie einen Etappencode ein.</translation>
    </message>
    <message>
        <source>A stage code has 9 characters, this one has %1.</source>
        <translation>Ein Etappencode hat 9 Zeichen, dieser hat %1.</translation>
    </message>
    <message>
        <source>This stage code is mistyped: a character is wrong or two are swapped. Check it and type it again.</source>
        <translation>Dieser Etappencode ist vertippt: ein Zeichen ist falsch oder zwei sind vertauscht. Prüfen Sie ihn und geben Sie ihn erneut ein.</translation>
    </message>
    <message>
        <source>This stage code comes from a newer version of Tessarin and cannot be played here.</source>
        <translation>Dieser Etappencode stammt von einer neueren Tessarin-Version und kann hier nicht gespielt werden.</translation>
    </message>
    <message>
        <source>This stage code names no question type: its first character must be 2 to 9 or A.</source>
        <translation>Dieser Etappencode nennt keinen Aufgabentyp: sein erstes Zeichen muss 2 bis 9 oder A sein.</translation>
    </message>
</context>
<context>
    <name>StartWindow</name>
    <message>
        <source>Your choices and stages cannot be saved: they are kept only until Tessarin closes.</source>
        <translation>Ihre Einstellungen und Etappen können nicht gespeichert werden: sie bleiben nur erhalten, bis Tessarin schließt.</translation>
    </message>
    <message>
        <source>Your choices cannot be saved: they are kept only until Tessarin closes.</source>
        <translation>Ihre Einstellungen können nicht gespeichert werden: sie bleiben nur erhalten, bis Tessarin schließt.</translation>
    </message>
    <message>
        <source>Your stages cannot be kept in the journal: they are kept only until Tessarin closes.</source>
        <translation>Ihre Etappen können nicht im Journal gespeichert werden: sie bleiben nur erhalten, bis Tessarin schließt.</translation>
    </message>
</context>
<context>
    <name>tessarin::ConfirmationBox</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>tessarin::ControlStrip</name>
    <message>
        <source>Window controls</source>
        <translation>Fenstersteuerung</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>tessarin::ExportProgress</name>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>tessarin::FiguresGrid</name>
    <message>
        <source>BEST SCORE</source>
        <translation>BESTE PUNKTZAHL</translation>
    </message>
    <message>
        <source>AVERAGE OF LAST %1</source>
        <translation>SCHNITT DER LETZTEN %1</translation>
    </message>
    <message>
        <source>ACCURACY</source>
        <translation>TREFFERQUOTE</translation>
    </message>
    <message>
        <source>STAGES THIS WEEK</source>
        <translation>ETAPPEN DIESE WOCHE</translation>
    </message>
    <message>
        <source>BEST TIME, %1 CORRECT</source>
        <translation>BESTZEIT, %1 RICHTIG</translation>
    </message>
</context>
<context>
    <name>tessarin::HistoryChart</name>
    <message>
        <source>Chart of the stages</source>
        <translation>Diagramm der Etappen</translation>
    </message>
    <message>
        <source>NO STAGE OF THIS TYPE IS RECORDED YET</source>
        <translation>NOCH KEINE ETAPPE DIESES TYPS AUFGEZEICHNET</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <source>SCORE</source>
        <comment>short legend</comment>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <source>USED TIME (SEC.)</source>
        <translation>BENÖTIGTE ZEIT (SEK.)</translation>
    </message>
    <message>
        <source>TIME</source>
        <comment>short legend</comment>
        <translation>ZEIT</translation>
    </message>
    <message>
        <source>PERSONAL BEST</source>
        <translation>BESTLEISTUNG</translation>
    </message>
    <message>
        <source>BEST</source>
        <comment>short legend</comment>
        <translation>REKORD</translation>
    </message>
    <message>
        <source>AVERAGE OF LAST %1</source>
        <translation>SCHNITT DER LETZTEN %1</translation>
    </message>
    <message>
        <source>AVG. %1</source>
        <comment>short legend</comment>
        <translation>SCHN. %1</translation>
    </message>
</context>
<context>
    <name>tessarin::HistoryWindow</name>
    <message>
        <source>EXPORT</source>
        <translation>EXPORTIEREN</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>QUESTION TYPE :</source>
        <translation>AUFGABENTYP :</translation>
    </message>
    <message>
        <source>Question Type</source>
        <translation>Aufgabentyp</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Kennzahlen</translation>
    </message>
    <message>
        <source>Stages</source>
        <translation>Etappen</translation>
    </message>
    <message>
        <source>Questions of the stage</source>
        <translation>Aufgaben der Etappe</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>The journal could not be read: %1.</source>
        <translation>Das Journal konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>1 stage could not be read and is left out.</source>
        <translation>1 Etappe konnte nicht gelesen werden und fehlt.</translation>
    </message>
    <message>
        <source>%1 stages could not be read and are left out.</source>
        <translation>%1 Etappen konnten nicht gelesen werden und fehlen.</translation>
    </message>
    <message>
        <source>TRAINING HISTORY</source>
        <translation>TRAININGSVERLAUF</translation>
    </message>
    <message>
        <source>1 stage exported to %1.</source>
        <translation>1 Etappe nach %1 exportiert.</translation>
    </message>
    <message>
        <source>%1 stages exported to %2.</source>
        <translation>%1 Etappen nach %2 exportiert.</translation>
    </message>
    <message>
        <source>%1 could not be read and are left out.</source>
        <translation>%1 konnten nicht gelesen werden und fehlen.</translation>
    </message>
    <message>
        <source>The export could not be written: %1.</source>
        <translation>Der Export konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>Reading the stages...</source>
        <translation>Die Etappen werden gelesen …</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>Exporting to %1...</source>
        <translation>Export nach %1 …</translation>
    </message>
    <message>
        <source>The export was cancelled; no file was written.</source>
        <translation>Der Export wurde abgebrochen; es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>PLAY AGAIN</source>
        <translation>NOCHMAL SPIELEN</translation>
    </message>
    <message>
        <source>PRACTICE</source>
        <translation>ÜBEN</translation>
    </message>
    <message>
        <source>Ten questions from your wrong and slow answers of this question type</source>
        <translation>Zehn Aufgaben aus Ihren falschen und langsamen Antworten dieses Aufgabentyps</translation>
    </message>
    <message>
        <source>All stages</source>
        <translation>Alle Etappen</translation>
    </message>
    <message>
        <source>First plays only</source>
        <translation>Nur erste Durchgänge</translation>
    </message>
    <message>
        <source>Stages shown</source>
        <translation>Angezeigte Etappen</translation>
    </message>
    <message>
        <source>Daily stages: none played</source>
        <translation>Tagesetappen: keine gespielt</translation>
    </message>
    <message>
        <source>Daily stages: %1 · streak: %2</source>
        <translation>Tagesetappen: %1 · Serie: %2</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>%1 · %2 · stage code %3</source>
        <translation>%1 · %2 · Etappencode %3</translation>
    </message>
    <message>
        <source>%1 · %2 · no stage code</source>
        <translation>%1 · %2 · kein Etappencode</translation>
    </message>
</context>
<context>
    <name>tessarin::QuestionGrid</name>
    <message>
        <source>correct</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Question %1: %2 ÷ %3 = %4, answer %5</source>
        <translation>Aufgabe %1: %2 ÷ %3 = %4, Antwort %5</translation>
    </message>
    <message>
        <source>QUESTION</source>
        <translation>AUFGABE</translation>
    </message>
    <message>
        <source>ANSWER</source>
        <translation>ANTWORT</translation>
    </message>
</context>
<context>
    <name>tessarin::ResultsWindow</name>
    <message>
        <source>FINISH</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>HISTORY</source>
        <translation>VERLAUF</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>ERGEBNISSE</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Personal best</source>
        <translation>Bestleistung</translation>
    </message>
    <message>
        <source>Stage code</source>
        <translation>Etappencode</translation>
    </message>
    <message>
        <source>COPY RESULT</source>
        <translation>ERGEBNIS KOPIEREN</translation>
    </message>
    <message>
        <source>Copies a one-line result to the clipboard</source>
        <translation>Kopiert ein einzeiliges Ergebnis in die Zwischenablage</translation>
    </message>
    <message>
        <source>Today&apos;s stage %1 · stage code %2</source>
        <translation>Etappe des Tages %1 · Etappencode %2</translation>
    </message>
    <message>
        <source>Stage code %1</source>
        <translation>Etappencode %1</translation>
    </message>
    <message>
        <source>Practice stage of questions from the journal</source>
        <translation>Übungsetappe mit Aufgaben aus dem Journal</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Kopiert: %1</translation>
    </message>
</context>
<context>
    <name>tessarin::ScoreGrid</name>
    <message>
        <source>SCORE</source>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <source>Maximum Time (sec.)</source>
        <translation>Höchstzeit (Sek.)</translation>
    </message>
    <message>
        <source>Used Time (sec.)</source>
        <translation>Benötigte Zeit (Sek.)</translation>
    </message>
</context>
<context>
    <name>tessarin::SettingsPanel</name>
    <message>
        <source>Type the answer from :</source>
        <translation>Antwort eingeben :</translation>
    </message>
    <message>
        <source>Question Type :</source>
        <translation>Aufgabentyp :</translation>
    </message>
    <message>
        <source>Timer is enabled :</source>
        <translation>Uhr anzeigen :</translation>
    </message>
    <message>
        <source>Concentration Time (sec.) :</source>
        <translation>Konzentrationszeit (Sek.) :</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>HISTORY</source>
        <translation>VERLAUF</translation>
    </message>
    <message>
        <source>TODAY&apos;S STAGE</source>
        <translation>ETAPPE DES TAGES</translation>
    </message>
    <message>
        <source>Stage code :</source>
        <translation>Etappencode :</translation>
    </message>
    <message>
        <source>Stage code</source>
        <translation>Etappencode</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>SPIELEN</translation>
    </message>
    <message>
        <source>Plays the stage of the typed code</source>
        <translation>Spielt die Etappe des eingegebenen Codes</translation>
    </message>
</context>
<context>
    <name>tessarin::SkinnedScreen</name>
    <message>
        <source>Quorvel Tessarin - Mental Division Drill</source>
        <translation>Quorvel Tessarin - Kopfrechentraining im Dividieren</translation>
    </message>
</context>
<context>
    <name>tessarin::StageEnding</name>
    <message>
        <source>Do you want to go back?</source>
        <translation>Möchten Sie zurückgehen?</translation>
    </message>
    <message>
        <source>Do you want to finish this stage?</source>
        <translation>Möchten Sie diese Etappe beenden?</translation>
    </message>
</context>
<context>
    <name>tessarin::StageListModel</name>
    <message>
        <source>DATE</source>
        <translation>DATUM</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PUNKTE</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ZEIT</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>daily</source>
        <translation>täglich</translation>
    </message>
    <message>
        <source>typed</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>again</source>
        <translation>erneut</translation>
    </message>
    <message>
        <source>practice</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>PLAYED</source>
        <translation>GESPIELT</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
</context>
<context>
    <name>tessarin::StageQuestions</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>SLOWEST %1</source>
        <translation>LANGSAMSTE %1</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ZEIT</translation>
    </message>
    <message>
        <source>%1, time %2, wrong</source>
        <translation>%1, Zeit %2, falsch</translation>
    </message>
    <message>
        <source>%1, time %2</source>
        <translation>%1, Zeit %2</translation>
    </message>
</context>
<context>
    <name>tessarin::StageWindow</name>
    <message>
        <source>Question %1: %2 ÷ %3, no answer</source>
        <translation>Aufgabe %1: %2 ÷ %3, keine Antwort</translation>
    </message>
    <message>
        <source>Question %1: %2 ÷ %3, answer %4</source>
        <translation>Aufgabe %1: %2 ÷ %3, Antwort %4</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>FINISH</source>
        <translation>BEENDEN</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>COMPETITION STAGE</source>
        <translation>WETTKAMPFETAPPE</translation>
    </message>
</context>
<context>
    <name>tessarin::StartWindow</name>
    <message>
        <source>Minimum secreen resolution must be 1024x768</source>
        <translation>Die Bildschirmauflösung muss mindestens 1024x768 betragen</translation>
    </message>
    <message>
        <source>MENTAL DIVISION DRILL</source>
        <translation>KOPFRECHNEN: DIVIDIEREN</translation>
    </message>
</context>
</TS>
