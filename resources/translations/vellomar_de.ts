<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>bridgeconst</name>
    <message>
        <source>Tricks</source>
        <translation>Stiche</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>E</source>
        <translation>O</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Süd</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Treff</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Coeur</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passe</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>N-S</source>
        <translation>N-S</translation>
    </message>
    <message>
        <source>E-W</source>
        <translation>O-W</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>prjconst</name>
    <message>
        <source>Contract</source>
        <translation>Kontrakt</translation>
    </message>
    <message>
        <source>Pct. Made</source>
        <translation>Proz. erfüllt</translation>
    </message>
    <message>
        <source>N-S Ave. Score</source>
        <translation>N-S Ø Score</translation>
    </message>
    <message>
        <source>IMPs vs. XX</source>
        <translation>IMPs gg. XX</translation>
    </message>
    <message>
        <source>IMPs vs. Par</source>
        <translation>IMPs gg. Par</translation>
    </message>
    <message>
        <source>Deals</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Ave. Score</source>
        <translation>Ø Score</translation>
    </message>
    <message>
        <source>IMPs Vs. Par</source>
        <translation>IMPs gg. Par</translation>
    </message>
    <message>
        <source>Append to the end of this file: </source>
        <translation>An das Ende dieser Datei anhängen: </translation>
    </message>
    <message>
        <source>Deal(s) appended to file</source>
        <translation>Spiel(e) an die Datei angehängt</translation>
    </message>
    <message>
        <source>Only .sql or .pbn file types are allowed</source>
        <translation>Nur Dateien vom Typ .sql oder .pbn sind erlaubt</translation>
    </message>
    <message>
        <source>PBN file written</source>
        <translation>PBN-Datei geschrieben</translation>
    </message>
    <message>
        <source>Replace this existing file</source>
        <translation>Diese vorhandene Datei ersetzen</translation>
    </message>
    <message>
        <source>Calculation terminated</source>
        <translation>Berechnung abgebrochen</translation>
    </message>
    <message>
        <source>Deal error</source>
        <translation>Fehler im Spiel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Must be &lt;= number of deals in PBN file.... </source>
        <translation>Muss &lt;= Anzahl der Spiele in der PBN-Datei sein.... </translation>
    </message>
    <message>
        <source>Create Deals</source>
        <translation>Spiele geben</translation>
    </message>
    <message>
        <source>Opening Leads</source>
        <translation>Ausspiele</translation>
    </message>
    <message>
        <source>Bidding Decisions</source>
        <translation>Reizentscheidungen</translation>
    </message>
    <message>
        <source>Totally Random</source>
        <translation>Völlig zufällig</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Rule of 20</source>
        <translation>20er-Regel</translation>
    </message>
    <message>
        <source>Rule of 22</source>
        <translation>22er-Regel</translation>
    </message>
    <message>
        <source>Ex</source>
        <extracomment>Short for &quot;Excluded&quot; before a pattern the hand must not match.</extracomment>
        <translation>Ausg.</translation>
    </message>
    <message>
        <source>Must be at least 1 deal</source>
        <translation>Mindestens 1 Spiel</translation>
    </message>
    <message>
        <source>%s must have exactly 13 cards.</source>
        <translation>%s muss genau 13 Karten haben.</translation>
    </message>
    <message>
        <source>Make sure the contract is correct then click &quot;Create Deals&quot;</source>
        <translation>Prüfen Sie den Kontrakt und klicken Sie dann auf &quot;Spiele geben&quot;</translation>
    </message>
    <message>
        <source>South can not use patterns when testing opening leads.</source>
        <translation>Süd kann beim Testen von Ausspielen keine Muster verwenden.</translation>
    </message>
    <message>
        <source>After XXX million hands no deal was found to match your patterns. You can always terminate processing by hitting &lt;Esc&gt;. Continue searching? </source>
        <translation>Nach XXX Millionen Händen wurde kein Spiel gefunden, das Ihren Mustern entspricht. Mit &lt;Esc&gt; können Sie jederzeit abbrechen. Weitersuchen? </translation>
    </message>
    <message>
        <source>Processing terminated</source>
        <translation>Verarbeitung abgebrochen</translation>
    </message>
    <message>
        <source>From %.0n deals</source>
        <translation>Aus %.0n Spielen</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source>Total time: %.2n seconds</source>
        <translation>Gesamtzeit: %.2n Sekunden</translation>
    </message>
    <message>
        <source>Results per minute: %.0n </source>
        <translation>Ergebnisse je Minute: %.0n </translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not a whole number</source>
        <translation>&quot;%s&quot; ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>B Contract must be higher than A Contract</source>
        <translation>Kontrakt B muss höher sein als Kontrakt A</translation>
    </message>
    <message>
        <source>B Contract level must be higher than 1</source>
        <translation>Die Stufe von Kontrakt B muss höher als 1 sein</translation>
    </message>
    <message>
        <source>Storing data</source>
        <translation>Daten werden gespeichert</translation>
    </message>
    <message>
        <source>Calculating DD Results</source>
        <translation>DD-Ergebnisse werden berechnet</translation>
    </message>
    <message>
        <source>DD calculations terminated</source>
        <translation>DD-Berechnungen abgebrochen</translation>
    </message>
    <message>
        <source>Alert: North&apos;s total points based on %s as trump, not %s</source>
        <translation>Achtung: Nords Gesamtpunkte beruhen auf %s als Trumpf, nicht %s</translation>
    </message>
    <message>
        <source>IMPs vs.</source>
        <translation>IMPs gg.</translation>
    </message>
    <message>
        <source>if -2</source>
        <translation>bei -2</translation>
    </message>
    <message>
        <source>Trump</source>
        <translation>Trumpf</translation>
    </message>
    <message>
        <source>Blast to</source>
        <translation>Direkt in</translation>
    </message>
    <message>
        <source>Use RKC</source>
        <translation>RKC verwenden</translation>
    </message>
    <message>
        <source>Total Points</source>
        <translation>Gesamtpunkte</translation>
    </message>
    <message>
        <source>Adjusted Total Points</source>
        <translation>Angep. Gesamtpunkte</translation>
    </message>
    <message>
        <source>Cover Cards</source>
        <translation>Deckkarten</translation>
    </message>
    <message>
        <source>LTC</source>
        <translation>LTC</translation>
    </message>
    <message>
        <source>Calculate Total Points</source>
        <translation>Gesamtpunkte berechnen</translation>
    </message>
    <message>
        <source>Calculating values</source>
        <translation>Werte werden berechnet</translation>
    </message>
    <message>
        <source>North&apos;s %s range from %.0n to %.0n</source>
        <translation>Nords %s reichen von %.0n bis %.0n</translation>
    </message>
    <message>
        <source>North&apos;s %s range from %.1n to %.1n</source>
        <translation>Nords %s reichen von %.1n bis %.1n</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Einladung</translation>
    </message>
    <message>
        <source>Down 2+</source>
        <translation>2+ Faller</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Summen</translation>
    </message>
    <message>
        <source>South&apos;s Exact Total Points</source>
        <translation>Süds genaue Gesamtpunkte</translation>
    </message>
    <message>
        <source>North&apos;s Optimum Accept Value = x.x</source>
        <translation>Nords optimaler Annahmewert = x.x</translation>
    </message>
    <message>
        <source>or &lt;</source>
        <translation>oder &lt;</translation>
    </message>
    <message>
        <source>+</source>
        <extracomment>After a point value: that value or more.</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <source>Illegal value</source>
        <translation>Ungültiger Wert</translation>
    </message>
    <message>
        <source>North&apos;s Total Points</source>
        <translation>Nords Gesamtpunkte</translation>
    </message>
    <message>
        <source>North&apos;s Adjusted Total Points</source>
        <translation>Nords angepasste Gesamtpunkte</translation>
    </message>
    <message>
        <source>North&apos;s Cover Cards</source>
        <translation>Nords Deckkarten</translation>
    </message>
    <message>
        <source>North&apos;s LTC</source>
        <translation>Nords LTC</translation>
    </message>
    <message>
        <source>Accept %s</source>
        <extracomment>Over the accept values: %s is the contract North bids when he accepts.</extracomment>
        <translation>Annahme %s</translation>
    </message>
    <message>
        <source>pattern set to totally random</source>
        <translation>Muster auf völlig zufällig gesetzt</translation>
    </message>
    <message>
        <source>Both these file created:</source>
        <translation>Diese beiden Dateien wurden erstellt:</translation>
    </message>
    <message>
        <source>%1 deals read from %2</source>
        <translation>%1 Spiele aus %2 gelesen</translation>
    </message>
    <message>
        <source>Close CVS file</source>
        <translation>CSV-Datei schließen</translation>
    </message>
    <message>
        <source>The file can not be written. Is it open in another program?</source>
        <translation>Die Datei kann nicht geschrieben werden. Ist sie in einem anderen Programm geöffnet?</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>All 4</source>
        <translation>Alle 4</translation>
    </message>
    <message>
        <source>Seq.</source>
        <extracomment>Short for &quot;Sequence&quot; (suit sorting order).</extracomment>
        <translation>Folge</translation>
    </message>
    <message>
        <source>HCP</source>
        <translation>FP</translation>
    </message>
    <message>
        <source>TPs</source>
        <extracomment>Short for &quot;Total Points&quot;.</extracomment>
        <translation>GP</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Verteilung</translation>
    </message>
    <message>
        <source>Long Points - NT</source>
        <translation>Längenpunkte - SA</translation>
    </message>
    <message>
        <source>Long Points - Suit</source>
        <translation>Längenpunkte - Farbe</translation>
    </message>
    <message>
        <source>Short Suit Points</source>
        <translation>Kürzenpunkte</translation>
    </message>
    <message>
        <source>Honor adjustments - NT</source>
        <translation>Honneurkorrekturen - SA</translation>
    </message>
    <message>
        <source>Honor adjustments - Suit</source>
        <translation>Honneurkorrekturen - Farbe</translation>
    </message>
    <message>
        <source>Honor adjustments - Other</source>
        <translation>Honneurkorrekturen - sonstige</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Leads</source>
        <translation>Ausspiele</translation>
    </message>
    <message>
        <source>Set %</source>
        <translation>Faller %</translation>
    </message>
    <message>
        <source>Results after %.0n deals</source>
        <translation>Ergebnisse nach %.0n Spielen</translation>
    </message>
    <message>
        <source>Expected IMPS Won: Contract A  vs. Contract B</source>
        <extracomment>&quot;Contract A&quot; and &quot;Contract B&quot; stay as they are: the two contracts replace them.</extracomment>
        <translation>Erwarteter IMP-Gewinn: Contract A  gegen Contract B</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Long Suit</source>
        <translation>Lange Farbe</translation>
    </message>
    <message>
        <source>Short Suit</source>
        <translation>Kurze Farbe</translation>
    </message>
    <message>
        <source>Average IMPs</source>
        <translation>Durchschnitt IMPs</translation>
    </message>
    <message>
        <source>Average Score</source>
        <translation>Durchschnitt Score</translation>
    </message>
    <message>
        <source>Total Deals</source>
        <translation>Spiele gesamt</translation>
    </message>
    <message>
        <source>Too few cards dealt to %s, pattern %d</source>
        <translation>Zu wenig Karten an %s gegeben, Muster %d</translation>
    </message>
    <message>
        <source>Too many cards dealt to %s, pattern %d</source>
        <translation>Zu viele Karten an %s gegeben, Muster %d</translation>
    </message>
    <message>
        <source>Too few %s dealt</source>
        <translation>Zu wenig %s gegeben</translation>
    </message>
    <message>
        <source>Too many %s dealt</source>
        <translation>Zu viel %s gegeben</translation>
    </message>
    <message>
        <source>%s can not be dealt to both %s and %s.</source>
        <translation>%s kann nicht zugleich an %s und %s gegeben werden.</translation>
    </message>
    <message>
        <source>Same card dealt to two hands</source>
        <translation>Dieselbe Karte an zwei Hände gegeben</translation>
    </message>
    <message>
        <source>is an Illegal Card</source>
        <translation>ist eine ungültige Karte</translation>
    </message>
    <message>
        <source>Illegal range</source>
        <translation>Ungültiger Bereich</translation>
    </message>
    <message>
        <source>Values must be between nnn and mmm</source>
        <translation>Werte müssen zwischen nnn und mmm liegen</translation>
    </message>
    <message>
        <source>Invalid Honor requirement</source>
        <translation>Ungültige Honneuranforderung</translation>
    </message>
    <message>
        <source>Invalid combined HCP</source>
        <translation>Ungültige kombinierte FP</translation>
    </message>
    <message>
        <source>Only 13 cards allowed per suit!</source>
        <translation>Höchstens 13 Karten je Farbe!</translation>
    </message>
    <message>
        <source>If one pattern defines an invitational contract, all patterns for that hand must.</source>
        <translation>Legt ein Muster einen Einladungskontrakt fest, müssen es alle Muster dieser Hand tun.</translation>
    </message>
    <message>
        <source>Declarer must be North or South</source>
        <translation>Alleinspieler muss Nord oder Süd sein</translation>
    </message>
    <message>
        <source>Every definition must have at least one Included pattern</source>
        <translation>Jede Definition braucht mindestens ein eingeschlossenes Muster</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Translated by</source>
        <translation>Übersetzt von</translation>
    </message>
    <message>
        <source>(the deal has no cards)</source>
        <extracomment>Stands for the cards of a deal whose deal text is empty.</extracomment>
        <translation>(das Spiel hat keine Karten)</translation>
    </message>
    <message>
        <source>%1 more deals with errors were left without a table</source>
        <extracomment>%1 is a count of deals.</extracomment>
        <translation>%1 weitere fehlerhafte Spiele blieben ohne DD-Tabelle</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>Ends a message that shows the first few of many problems; %1 counts the rest.</extracomment>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Stopping: the deals being solved are finished first</source>
        <translation>Stopp: laufende Spiele werden erst fertig gelöst</translation>
    </message>
    <message>
        <source>%d of %d deals have no double-dummy results and are left out</source>
        <extracomment>The two %d: deals without results, deals read.</extracomment>
        <translation>%d von %d Spielen haben keine DD-Ergebnisse und bleiben außen vor</translation>
    </message>
    <message>
        <source>No figures: Esc stopped their calculation before the last deal.</source>
        <translation>Keine Zahlen: Esc hat die Berechnung vor dem letzten Spiel abgebrochen.</translation>
    </message>
    <message>
        <source>%2 is given to both %3 and %4.</source>
        <translation>%2 wurde sowohl %3 als auch %4 gegeben.</translation>
    </message>
    <message>
        <source>Cards are typed as A K Q J T 9 8 7 6 5 4 3 2: the ten is T.</source>
        <translation>Karten werden als A K Q J T 9 8 7 6 5 4 3 2 eingegeben: die Zehn ist T.</translation>
    </message>
    <message>
        <source>%1: %2
A range is typed as a-b, a+ or a, for example 12-14, 12+ or 12.</source>
        <translation>%1: %2
Ein Bereich wird als a-b, a+ oder a eingegeben, zum Beispiel 12-14, 12+ oder 12.</translation>
    </message>
    <message>
        <source>%3: %4</source>
        <translation>%3: %4</translation>
    </message>
    <message>
        <source>%1 cards were typed; the suit keeps its cards.</source>
        <translation>%1 Karten wurden eingegeben; die Farbe behält ihre Karten.</translation>
    </message>
    <message>
        <source>%1 deals read from %2, analysed under Bidding Decisions</source>
        <extracomment>Shown when a file is read while Opening Leads is shown; the window then shows Bidding Decisions.</extracomment>
        <translation>%1 Spiele aus %2 gelesen, ausgewertet unter Reizentscheidungen</translation>
    </message>
    <message>
        <source>The low end nnn is above the high end mmm</source>
        <translation>Das untere Ende nnn liegt über dem oberen Ende mmm</translation>
    </message>
    <message>
        <source>The SQL file of the same name beside this file cannot be replaced (it is read-only). The deals are read into the work database; save them to another file to keep the results:</source>
        <extracomment>Followed on the next line by the name of the SQL file.</extracomment>
        <translation>Die gleichnamige SQL-Datei neben dieser Datei kann nicht ersetzt werden (sie ist schreibgeschützt). Die Spiele werden in die Arbeitsdatenbank gelesen; speichern Sie sie in eine andere Datei, um die Ergebnisse zu behalten:</translation>
    </message>
    <message>
        <source>These values of the options file %1 cannot be used; the default is taken for each:</source>
        <extracomment>%1 is the options file; a list of its values that cannot be used follows.</extracomment>
        <translation>Diese Werte der Optionsdatei %1 sind nicht verwendbar; für jeden gilt der Standardwert:</translation>
    </message>
    <message>
        <source>These values of the project file %1 cannot be used; each setting they stand for stays as it was:</source>
        <extracomment>%1 is the project file; a list of its values that cannot be used follows.</extracomment>
        <translation>Diese Werte der Projektdatei %1 sind nicht verwendbar; jede Einstellung, für die sie stehen, bleibt, wie sie war:</translation>
    </message>
    <message>
        <source>[%1] %2 = %3: accepted is %4</source>
        <extracomment>One value of a settings file: %1 its section, %2 its key, %3 the value, %4 what the key accepts.</extracomment>
        <translation>[%1] %2 = %3: zulässig ist %4</translation>
    </message>
    <message>
        <source>[%1] %2 is missing</source>
        <extracomment>%1 a section of a settings file, %2 a key it lacks.</extracomment>
        <translation>[%1] %2 fehlt</translation>
    </message>
    <message>
        <source>[%1] is not in the file</source>
        <extracomment>%1 a section of a settings file.</extracomment>
        <translation>[%1] steht nicht in der Datei</translation>
    </message>
    <message>
        <source>The file %1 holds no project of Vellomar; nothing was changed.</source>
        <translation>Die Datei %1 enthält kein Projekt von Vellomar; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <extracomment>What a setting accepts; %1 and %2 are numbers.</extracomment>
        <translation>eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>eine ganze Zahl</translation>
    </message>
    <message>
        <source>four whole numbers separated by commas (left, top, right, bottom)</source>
        <translation>vier ganze Zahlen, durch Kommas getrennt (links, oben, rechts, unten)</translation>
    </message>
    <message>
        <source>40 whole numbers from %1 to %2, separated by commas</source>
        <translation>40 ganze Zahlen von %1 bis %2, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>a contract such as 4SN: a level from %1 to 7, a strain C, D, H, S or N, a declarer N, E, S or W, then X or XX when doubled or redoubled</source>
        <extracomment>The letters C, D, H, S, N, E, W and X are those of the file and stay as they are; %1 is the lowest level.</extracomment>
        <translation>ein Kontrakt wie 4SN: eine Stufe von %1 bis 7, eine Farbe C, D, H, S oder N, ein Alleinspieler N, E, S oder W, dann X oder XX, wenn kontriert oder rekontriert</translation>
    </message>
    <message>
        <source>a contract declared by East such as 4SE: a level from 1 to 7, a strain C, D, H, S or N, the declarer E, then X or XX when doubled or redoubled</source>
        <extracomment>The letters C, D, H, S, N, E and X are those of the file and stay as they are.</extracomment>
        <translation>ein Kontrakt von Ost wie 4SE: eine Stufe von 1 bis 7, eine Farbe C, D, H, S oder N, der Alleinspieler E, dann X oder XX, wenn kontriert oder rekontriert</translation>
    </message>
    <message>
        <source>a pattern of 48 fields separated by commas</source>
        <translation>ein Muster aus 48 durch Kommas getrennten Feldern</translation>
    </message>
    <message>
        <source>a range within %1 to %2, written a-b, a+ or a</source>
        <translation>ein Bereich innerhalb von %1 bis %2, geschrieben a-b, a+ oder a</translation>
    </message>
    <message>
        <source>- or two digits cn: at least c of the n highest cards, c from 1 to n, n at most 5</source>
        <translation>- oder zwei Ziffern cn: mindestens c der n höchsten Karten, c von 1 bis n, n höchstens 5</translation>
    </message>
    <message>
        <source>rank letters 2 to 9, T, J, Q, K and A, each once</source>
        <extracomment>The rank letters T, J, Q, K and A are those of the file and stay as they are.</extracomment>
        <translation>Rangbuchstaben 2 bis 9, T, J, Q, K und A, jeder einmal</translation>
    </message>
    <message>
        <source>-, or a or a-b with a at most 20 and b not below a</source>
        <translation>-, oder a oder a-b mit a höchstens 20 und b nicht unter a</translation>
    </message>
    <message>
        <source>- or a contract such as 4SN</source>
        <translation>- oder ein Kontrakt wie 4SN</translation>
    </message>
    <message>
        <source>The options file %1 cannot be read: it holds no options of Vellomar. Vellomar starts with its default options.</source>
        <translation>Die Optionsdatei %1 kann nicht gelesen werden: Sie enthält keine Optionen von Vellomar. Vellomar startet mit seinen Standardoptionen.</translation>
    </message>
    <message>
        <source>The options file %1 cannot be read: it holds no options of Vellomar. It is kept as %2, and Vellomar starts with its default options.</source>
        <extracomment>%1 is the options file, %2 the copy of it that is kept.</extracomment>
        <translation>Die Optionsdatei %1 kann nicht gelesen werden: Sie enthält keine Optionen von Vellomar. Sie wird als %2 aufbewahrt, und Vellomar startet mit seinen Standardoptionen.</translation>
    </message>
    <message>
        <source>The Game table of this file lacks columns the program keeps (%1); they read as &quot;?&quot;. The file stays as it is: its deals are shown and analysed in a copy; save them to keep the results:</source>
        <extracomment>%1 lists the missing column names, as &quot;Date, South&quot;; followed on the next line by the file&apos;s name.</extracomment>
        <translation>Der Game-Tabelle dieser Datei fehlen Spalten, die das Programm führt (%1); sie werden als „?“ gelesen. Die Datei bleibt, wie sie ist: Ihre Spiele werden in einer Kopie gezeigt und analysiert; speichern Sie sie, um die Ergebnisse zu behalten:</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written. &quot;Create Deals&quot; keeps its deals there and cannot be used, and the options and the hand definition library are not saved. Bridge files can still be read and analysed where their own folder can be written, and project files read and saved in other folders.</source>
        <extracomment>%1 is the folder where the program keeps its options, pattern library and work database.</extracomment>
        <translation>In den Datenordner %1 kann nicht geschrieben werden. &quot;Spiele geben&quot; legt die Spiele dort ab und kann nicht benutzt werden, und die Optionen und die Bibliothek der Handdefinitionen werden nicht gespeichert. Bridge-Dateien können weiterhin gelesen und ausgewertet werden, wo in ihren eigenen Ordner geschrieben werden kann, und Projektdateien in anderen Ordnern gelesen und gespeichert werden.</translation>
    </message>
    <message>
        <source>&quot;Create Deals&quot; needs the data folder %1 for its deals, and that folder cannot be written.</source>
        <translation>&quot;Spiele geben&quot; braucht den Datenordner %1 für die Spiele, und in diesen Ordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>This file cannot be changed (it is read-only). Its deals are shown and analysed in a copy; save them to another file to keep the results:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Diese Datei kann nicht geändert werden (sie ist schreibgeschützt). Ihre Spiele werden in einer Kopie angezeigt und ausgewertet; speichern Sie sie in einer anderen Datei, um die Ergebnisse zu behalten:</translation>
    </message>
    <message>
        <source>The folder of this file cannot be written (it is read-only). Its deals are read into the work database; save them to another file to keep the results:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>In den Ordner dieser Datei kann nicht geschrieben werden (er ist schreibgeschützt). Ihre Spiele werden in die Arbeitsdatenbank gelesen; speichern Sie sie in einer anderen Datei, um die Ergebnisse zu behalten:</translation>
    </message>
    <message>
        <source>This file cannot be changed where it is, and the data folder %1, where its deals would otherwise be worked on in a copy, cannot be written either. Copy the file into a folder that can be written to read it:</source>
        <extracomment>%1 is the data folder; followed on the next line by the file&apos;s name.</extracomment>
        <translation>Diese Datei kann dort, wo sie liegt, nicht geändert werden, und in den Datenordner %1, in dem ihre Spiele sonst in einer Kopie bearbeitet würden, kann auch nicht geschrieben werden. Kopieren Sie die Datei in einen Ordner, in den geschrieben werden kann, um sie zu lesen:</translation>
    </message>
    <message>
        <source>The file was not written and stays as it was:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Die Datei wurde nicht geschrieben und bleibt, wie sie war:</translation>
    </message>
    <message>
        <source>The file holds only the deals written before the stop:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Die Datei enthält nur die Spiele, die vor dem Abbruch geschrieben wurden:</translation>
    </message>
    <message>
        <source>Reading stopped: nothing of this file was read, the deals open before stay open:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Lesen abgebrochen: Nichts aus dieser Datei wurde gelesen, die zuvor geöffneten Spiele bleiben geöffnet:</translation>
    </message>
    <message>
        <source>This file stores its text in UTF-16; the program keeps its deal files in UTF-8. The file stays as it is: its deals are shown and analysed in a copy; save them to keep the results:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Diese Datei speichert ihren Text in UTF-16; das Programm führt seine Spieldateien in UTF-8. Die Datei bleibt, wie sie ist: Ihre Spiele werden in einer Kopie gezeigt und analysiert; speichern Sie sie, um die Ergebnisse zu behalten:</translation>
    </message>
    <message>
        <source>The file %1 is locked: another program, or another copy of this one, is writing it. The double-dummy tables just solved for %2 deals are kept. Store them now? Answer Yes once the other program has finished, No to give them up.</source>
        <extracomment>A Yes/No question. %1 is the file&apos;s full name, %2 a count of deals.</extracomment>
        <translation>Die Datei %1 ist gesperrt: Ein anderes Programm oder eine andere Kopie dieses Programms schreibt sie. Die eben gelösten Double-Dummy-Tabellen für %2 Spiele werden behalten. Jetzt speichern? Antworten Sie mit Ja, sobald das andere Programm fertig ist, mit Nein, um sie aufzugeben.</translation>
    </message>
    <message>
        <source>The double-dummy tables solved for %2 deals were not stored: the file %1 is locked. The next pass solves them again.</source>
        <extracomment>%1 is the file&apos;s full name, %2 a count of deals.</extracomment>
        <translation>Die für %2 Spiele gelösten Double-Dummy-Tabellen wurden nicht gespeichert: Die Datei %1 ist gesperrt. Der nächste Durchgang löst sie erneut.</translation>
    </message>
    <message>
        <source>The file %1 is locked: another program, or another copy of this one, is writing it. Try again when it has finished.</source>
        <extracomment>%1 names the file.</extracomment>
        <translation>Die Datei %1 ist gesperrt: Ein anderes Programm oder eine andere Kopie dieses Programms schreibt sie. Versuchen Sie es erneut, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>Database error in %1:</source>
        <extracomment>%1 names the file; the database&apos;s own reason, in English, follows on the next line.</extracomment>
        <translation>Datenbankfehler in %1:</translation>
    </message>
    <message>
        <source>Deals can be appended to SQL files only:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Spiele können nur an SQL-Dateien angehängt werden:</translation>
    </message>
    <message>
        <source>A file cannot be appended to itself:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Eine Datei kann nicht an sich selbst angehängt werden:</translation>
    </message>
    <message>
        <source>The deals cannot be saved over the database that is open:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Die Spiele können nicht über die geöffnete Datenbank gespeichert werden:</translation>
    </message>
    <message>
        <source>File not found:  %1</source>
        <extracomment>%1 names the file.</extracomment>
        <translation>Datei nicht gefunden:  %1</translation>
    </message>
    <message>
        <source>The deal database %1 cannot be created</source>
        <extracomment>%1 names the file; the reason of the database or the system follows on the next line.</extracomment>
        <translation>Die Spieldatenbank %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The deal database %1 cannot be opened</source>
        <extracomment>%1 names the file; the reason of the database or the system follows on the next line.</extracomment>
        <translation>Die Spieldatenbank %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The deal database %1 cannot be replaced</source>
        <extracomment>%1 names the file; the reason of the system follows on the next line.</extracomment>
        <translation>Die Spieldatenbank %1 kann nicht ersetzt werden</translation>
    </message>
    <message>
        <source>The deal database %1 cannot be brought up to date</source>
        <extracomment>%1 names the file; the reason of the database follows on the next line.</extracomment>
        <translation>Die Spieldatenbank %1 kann nicht auf den neuesten Stand gebracht werden</translation>
    </message>
    <message>
        <source>The deal database %1 cannot be brought up to date (%2). Its deals are read as they are, for reading only.</source>
        <extracomment>%1 names the file, %2 is the database&apos;s reason in English (most often a full disk).</extracomment>
        <translation>Die Spieldatenbank %1 kann nicht auf den neuesten Stand gebracht werden (%2). Ihre Spiele werden so gelesen, wie sie sind, nur zum Lesen.</translation>
    </message>
    <message>
        <source>The file %1 is not a deal database</source>
        <extracomment>%1 names the file; why follows on the next line.</extracomment>
        <translation>Die Datei %1 ist keine Spieldatenbank</translation>
    </message>
    <message>
        <source>The file %1 is damaged</source>
        <extracomment>%1 names the file; the database&apos;s findings follow on the next line.</extracomment>
        <translation>Die Datei %1 ist beschädigt</translation>
    </message>
    <message>
        <source>The file %1 is damaged or not a deal database</source>
        <extracomment>%1 names the file; the reason of the database follows on the next line.</extracomment>
        <translation>Die Datei %1 ist beschädigt oder keine Spieldatenbank</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <extracomment>Why a file is not a deal database; follows &quot;The file ... is not a deal database:&quot; on a line of its own.</extracomment>
        <translation>sie kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <extracomment>Why a file is not a deal database; follows &quot;The file ... is not a deal database:&quot; on a line of its own.</extracomment>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <extracomment>Why a file is not a deal database; follows &quot;The file ... is not a deal database:&quot; on a line of its own.</extracomment>
        <translation>sie ist keine SQLite-Datenbank</translation>
    </message>
    <message>
        <source>PBN Bridge File</source>
        <extracomment>A file type of the save dialog (*.pbn).</extracomment>
        <translation>PBN-Bridgedatei</translation>
    </message>
    <message>
        <source>SQL Bridge File</source>
        <extracomment>A file type of the save dialog (*.sql).</extracomment>
        <translation>SQL-Bridgedatei</translation>
    </message>
    <message>
        <source>Bridge File</source>
        <extracomment>The file type of the open dialog of &quot;Read deals from bridge file&quot; (PBN, LIN and SQL files).</extracomment>
        <translation>Bridgedatei</translation>
    </message>
    <message>
        <source>Initialization file</source>
        <extracomment>The file type of the open dialog of the project files&apos; &quot;Read&quot; (*.ini).</extracomment>
        <translation>Initialisierungsdatei</translation>
    </message>
    <message>
        <source>Initialization File</source>
        <extracomment>The file type of the save dialog of the project files&apos; &quot;Save&quot; (*.ini).</extracomment>
        <translation>Initialisierungsdatei</translation>
    </message>
    <message>
        <source>Closing: the deals being solved are finished first</source>
        <extracomment>Shown when the window is closed while deals are solved; it closes once they are.</extracomment>
        <translation>Schließen: laufende Spiele werden erst fertig gelöst</translation>
    </message>
    <message>
        <source>The file was written in full before the stop:</source>
        <extracomment>Followed on the next line by the file&apos;s name: an SQL file, written whole although Esc was pressed.</extracomment>
        <translation>Die Datei wurde vor dem Abbruch vollständig geschrieben:</translation>
    </message>
    <message>
        <source>a whole number of at least %1</source>
        <extracomment>What a setting accepts; %1 is a number.</extracomment>
        <translation>eine ganze Zahl von mindestens %1</translation>
    </message>
    <message>
        <source>one of %1, the languages the Language menu offers</source>
        <extracomment>What the Language setting accepts; %1 is a list of numbers such as &quot;0, 4, 5&quot;.</extracomment>
        <translation>eine von %1, die Sprachen, die das Menü Sprache anbietet</translation>
    </message>
    <message>
        <source>The name &quot;%s&quot; cannot be used: it stands for a hand without a definition, and a hand of that name would lose its patterns at the next start.</source>
        <translation>Der Name &quot;%s&quot; kann nicht verwendet werden: Er steht für eine Hand ohne Definition, und eine Hand dieses Namens würde beim nächsten Start ihre Muster verlieren.</translation>
    </message>
    <message>
        <source>The deals cannot be appended to this file: too few deal numbers are left after its highest one:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Die Spiele können nicht an diese Datei angehängt werden: Nach ihrer höchsten Spielnummer sind zu wenige Nummern übrig:</translation>
    </message>
    <message>
        <source>This file was not made by this program: its tables are laid out otherwise. The file stays as it is: its deals are shown and analysed in a copy; save them to keep the results:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Diese Datei wurde nicht von diesem Programm erstellt: Ihre Tabellen sind anders aufgebaut. Die Datei bleibt, wie sie ist: Ihre Spiele werden in einer Kopie gezeigt und analysiert; speichern Sie sie, um die Ergebnisse zu behalten:</translation>
    </message>
    <message>
        <source>The deals of this file are shown as it holds them, and the file stays as it is. They cannot be analysed: the program works on them in a copy in the data folder %1, which cannot be written. To analyse them, save them as an SQL file into a folder that can be written, and read that file:</source>
        <extracomment>%1 is the data folder; followed on the next line by the file&apos;s name.</extracomment>
        <translation>Die Spiele dieser Datei werden so gezeigt, wie sie sie enthält, und die Datei bleibt, wie sie ist. Sie können nicht analysiert werden: Das Programm bearbeitet sie in einer Kopie im Datenordner %1, in den nicht geschrieben werden kann. Um sie zu analysieren, speichern Sie sie als SQL-Datei in einem Ordner, in den geschrieben werden kann, und lesen Sie diese Datei:</translation>
    </message>
    <message>
        <source>This file was made elsewhere and stays as it is: the program reads its deals only in a copy in the data folder %1, which cannot be written. Make the data folder writable to read the file:</source>
        <extracomment>%1 is the data folder; followed on the next line by the file&apos;s name.</extracomment>
        <translation>Diese Datei wurde anderswo erstellt und bleibt, wie sie ist: Das Programm liest ihre Spiele nur in einer Kopie im Datenordner %1, in den nicht geschrieben werden kann. Machen Sie den Datenordner beschreibbar, um die Datei zu lesen:</translation>
    </message>
</context>
<context>
    <name>vm::BiddingPages</name>
    <message>
        <source>A Contract</source>
        <translation>Kontrakt A</translation>
    </message>
    <message>
        <source>B Contract</source>
        <translation>Kontrakt B</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Made exactly</source>
        <translation>Genau</translation>
    </message>
    <message>
        <source>Made at least</source>
        <translation>Mindestens</translation>
    </message>
    <message>
        <source>Compare Bids</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Einladung</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annahme</translation>
    </message>
    <message>
        <source>RKC Slam Try</source>
        <translation>RKC-Schlemmversuch</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Süd</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>Declarer</source>
        <translation>Alleinspieler</translation>
    </message>
    <message>
        <source>Keys needed for slam</source>
        <translation>Für Schlemm nötige Schlüsselkarten</translation>
    </message>
    <message>
        <source>Trump Q needed for slam</source>
        <translation>Trumpfdame für Schlemm nötig</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>South&apos;s Exact Total Points</source>
        <translation>Süds genaue Gesamtpunkte</translation>
    </message>
    <message>
        <source>Table data</source>
        <translation>Tabellendaten</translation>
    </message>
    <message>
        <source>Average IMPs</source>
        <translation>Durchschnitt IMPs</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Durchschnitt Score</translation>
    </message>
    <message>
        <source>Pct. made</source>
        <translation>Proz. erfüllt</translation>
    </message>
    <message>
        <source>Total deals</source>
        <translation>Spiele gesamt</translation>
    </message>
    <message>
        <source>All IMPs</source>
        <translation>Alle IMPs</translation>
    </message>
    <message>
        <source>Game try</source>
        <translation>Partieversuch</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Long Suit</source>
        <translation>Lange Farbe</translation>
    </message>
    <message>
        <source>Short Suit</source>
        <translation>Kurze Farbe</translation>
    </message>
    <message>
        <source>Cover Cards</source>
        <translation>Deckkarten</translation>
    </message>
    <message>
        <source>LTC</source>
        <translation>LTC</translation>
    </message>
    <message>
        <source>Total Points</source>
        <translation>Gesamtpunkte</translation>
    </message>
    <message>
        <source>X if -2</source>
        <translation>X bei -2</translation>
    </message>
</context>
<context>
    <name>vm::LeadGrid</name>
    <message>
        <source>Lead</source>
        <translation>Ausspiel</translation>
    </message>
    <message>
        <source>Pct</source>
        <translation>Proz.</translation>
    </message>
</context>
<context>
    <name>vm::LeadsPage</name>
    <message>
        <source>Contract</source>
        <translation>Kontrakt</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
</context>
<context>
    <name>vm::RunOptionsPanel</name>
    <message>
        <source>Vulnerability</source>
        <translation>Gefahrenlage</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>N-S</source>
        <translation>N-S</translation>
    </message>
    <message>
        <source>E-W</source>
        <translation>O-W</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Teiler</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Süd</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>Number of deals</source>
        <translation>Anzahl Spiele</translation>
    </message>
    <message>
        <source>Create Deals</source>
        <translation>Spiele geben</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analysieren</translation>
    </message>
    <message>
        <source>Clear all hands</source>
        <translation>Alle Hände löschen</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Spenden</translation>
    </message>
    <message>
        <source>Filtered from</source>
        <translation>Gefiltert aus</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>Gesamtzeit</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Spielzeit</translation>
    </message>
</context>
<context>
    <name>vm::SheetPrint</name>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>The printer cannot be used.</source>
        <translation>Der Drucker kann nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The pages could not be printed.</source>
        <translation>Die Seiten konnten nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>vm::TAbout</name>
    <message>
        <source>About Vellomar</source>
        <translation>Über Vellomar</translation>
    </message>
    <message>
        <source>by the Vellomar team</source>
        <translation>vom Vellomar-Team</translation>
    </message>
    <message>
        <source>With thanks to Pellaro for help in the development of this program.</source>
        <translation>Mit Dank an Pellaro für die Hilfe bei der Entwicklung dieses Programms.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Übersetzungen</translation>
    </message>
</context>
<context>
    <name>vm::TAdjForm</name>
    <message>
        <source>Deduct 1 for an aceless hand</source>
        <translation>1 ab für eine Hand ohne Ass</translation>
    </message>
    <message>
        <source>Add 1 for 4 aces</source>
        <translation>1 dazu für 4 Asse</translation>
    </message>
    <message>
        <source>Add 1 for 4 10s</source>
        <translation>1 dazu für 4 Zehnen</translation>
    </message>
    <message>
        <source>Add 1 for (Aces + 10s) &gt;= 4</source>
        <translation>1 dazu bei (Asse + Zehnen) &gt;= 4</translation>
    </message>
    <message>
        <source>Subtract 1 for 4333 shape</source>
        <translation>1 ab für 4333-Verteilung</translation>
    </message>
    <message>
        <source>Add 1 for 3 of the 5 honors in each suit that is 4+ long</source>
        <translation>1 dazu für 3 der 5 Honneurs in jeder Farbe ab 4 Karten</translation>
    </message>
    <message>
        <source>Add/Subtract 1 when As+Ts-Qs-Js is  &gt;2 / &lt;-2   (Bergen over/under rated honors)</source>
        <translation>±1, wenn Asse+Zehnen−Damen−Buben &gt;2 / &lt;−2  (Bergen)</translation>
    </message>
    <message>
        <source>Total Point Adjustments</source>
        <translation>Korrekturen der Gesamtpunkte</translation>
    </message>
    <message>
        <source>Short Suit Points</source>
        <translation>Kürzenpunkte</translation>
    </message>
    <message>
        <source>Short  Suit Points only apply to suit contracts.</source>
        <translation>Kürzenpunkte gelten nur in Farbkontrakten.</translation>
    </message>
    <message>
        <source>Whether Dummy or Declarer Points apply is defined in each pattern.</source>
        <translation>Ob Dummy- oder Alleinspielerpunkte gelten, legt jedes Muster fest.</translation>
    </message>
    <message>
        <source>Length Points (LP)</source>
        <translation>Längenpunkte (LP)</translation>
    </message>
    <message>
        <source>One length point for every card over 4 in every suit.</source>
        <translation>Ein Längenpunkt für jede Karte über 4 in jeder Farbe.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set Defaults</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Dummy Points with 3 trump</source>
        <translation>Dummypunkte mit 3 Trümpfen</translation>
    </message>
    <message>
        <source>Dummy Points with 4+ trump</source>
        <translation>Dummypunkte mit 4+ Trümpfen</translation>
    </message>
    <message>
        <source>Declarer Points</source>
        <translation>Alleinspielerpunkte</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Chicane</translation>
    </message>
    <message>
        <source>Singleton</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>Doubleton</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Honor adjustments</source>
        <translation>Honneurkorrekturen</translation>
    </message>
    <message>
        <source>Singleton A</source>
        <translation>Single A</translation>
    </message>
    <message>
        <source>Singleton K</source>
        <translation>Single K</translation>
    </message>
    <message>
        <source>Singleton Q</source>
        <translation>Single Q</translation>
    </message>
    <message>
        <source>Singleton J</source>
        <translation>Single J</translation>
    </message>
    <message>
        <source>Doubleton AK</source>
        <translation>Double AK</translation>
    </message>
    <message>
        <source>Doubleton AQ</source>
        <translation>Double AQ</translation>
    </message>
    <message>
        <source>Doubleton AJ</source>
        <translation>Double AJ</translation>
    </message>
    <message>
        <source>Doubleton KQ</source>
        <translation>Double KQ</translation>
    </message>
    <message>
        <source>Doubleton KJ</source>
        <translation>Double KJ</translation>
    </message>
    <message>
        <source>Doubleton QJ</source>
        <translation>Double QJ</translation>
    </message>
    <message>
        <source>Doubleton Ax</source>
        <translation>Double Ax</translation>
    </message>
    <message>
        <source>Doubleton Kx</source>
        <translation>Double Kx</translation>
    </message>
    <message>
        <source>Doubleton Qx</source>
        <translation>Double Qx</translation>
    </message>
    <message>
        <source>Doubleton Jx</source>
        <translation>Double Jx</translation>
    </message>
    <message>
        <source>Other adjustments</source>
        <translation>Sonstige Korrekturen</translation>
    </message>
    <message>
        <source>Total Points include:</source>
        <translation>Gesamtpunkte enthalten:</translation>
    </message>
    <message>
        <source>These entries are not whole numbers from %1 to %2; every value stays as it was until they are mended:</source>
        <extracomment>%1 and %2 are the lowest and highest value; the entries follow, one per line.</extracomment>
        <translation>Diese Eingaben sind keine ganzen Zahlen von %1 bis %2; jeder Wert bleibt, wie er war, bis sie berichtigt sind:</translation>
    </message>
</context>
<context>
    <name>vm::TBidBox</name>
    <message>
        <source>Contract</source>
        <translation>Kontrakt</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Strain</source>
        <translation>Denomination</translation>
    </message>
    <message>
        <source>Declarer</source>
        <translation>Alleinspieler</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Kontra</translation>
    </message>
</context>
<context>
    <name>vm::TDetailForm</name>
    <message>
        <source>A Contract</source>
        <translation>Kontrakt A</translation>
    </message>
    <message>
        <source>B Contract</source>
        <translation>Kontrakt B</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>All IMPs</source>
        <translation>Alle IMPs</translation>
    </message>
</context>
<context>
    <name>vm::TPatternLibraryForm</name>
    <message>
        <source>Hand Pattern Library</source>
        <translation>Bibliothek der Handdefinitionen</translation>
    </message>
    <message>
        <source>Select hand pattern from Pattern Library</source>
        <translation>Handmuster aus der Bibliothek wählen</translation>
    </message>
    <message>
        <source>Name this hand pattern</source>
        <translation>Name dieses Handmusters</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Pattern not saved</source>
        <translation>Muster nicht gespeichert</translation>
    </message>
    <message>
        <source>Select pattern</source>
        <translation>Muster wählen</translation>
    </message>
</context>
<context>
    <name>vm::TPatternPage</name>
    <message>
        <source>Tech mode bid</source>
        <translation>Technik-Gebot</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>GP</translation>
    </message>
    <message>
        <source>This Pattern should be</source>
        <translation>Dieses Muster ist</translation>
    </message>
    <message>
        <source>Included</source>
        <translation>Eingeschlossen</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>Ausgeschlossen</translation>
    </message>
    <message>
        <source>Must meet </source>
        <translation>Muss erfüllen </translation>
    </message>
    <message>
        <source>No set rule</source>
        <translation>Keine Regel</translation>
    </message>
    <message>
        <source>Rule of 20</source>
        <translation>20er-Regel</translation>
    </message>
    <message>
        <source>Rule of 22</source>
        <translation>22er-Regel</translation>
    </message>
    <message>
        <source>Key Cards</source>
        <translation>Schlüsselkarten</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>Asse</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>Könige</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Kontrollen</translation>
    </message>
    <message>
        <source>Trump for distribution points</source>
        <translation>Trumpf für Verteilungspunkte</translation>
    </message>
    <message>
        <source>Distribution Points</source>
        <translation>Verteilungspunkte</translation>
    </message>
    <message>
        <source>Dummy Points</source>
        <translation>Dummypunkte</translation>
    </message>
    <message>
        <source>Declarer Points</source>
        <translation>Alleinspielerpunkte</translation>
    </message>
    <message>
        <source>Suit Requirements</source>
        <translation>Farbanforderungen</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Top Honors</source>
        <translation>Top-Honneurs</translation>
    </message>
    <message>
        <source>Always Deal</source>
        <translation>Immer geben</translation>
    </message>
    <message>
        <source>Never Deal</source>
        <translation>Nie geben</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Balanced Distribution</source>
        <translation>Ausgeglichene Verteilung</translation>
    </message>
    <message>
        <source>Balanced Allowances</source>
        <translation>Ausnahmen ausgeglichen</translation>
    </message>
    <message>
        <source>5422 Shape OK</source>
        <translation>5422-Verteilung erlaubt</translation>
    </message>
    <message>
        <source>Singleton A, K, or Q</source>
        <translation>Single A, K oder Q</translation>
    </message>
    <message>
        <source>Allow 6 card minor</source>
        <translation>6er-Unterfarbe erlaubt</translation>
    </message>
    <message>
        <source>Allow 5 card Major</source>
        <translation>5er-Oberfarbe erlaubt</translation>
    </message>
    <message>
        <source>Relative Lengths</source>
        <translation>Relative Längen</translation>
    </message>
    <message>
        <source>Combined HCP</source>
        <translation>Kombinierte FP</translation>
    </message>
</context>
<context>
    <name>vm::TPreVueForm</name>
    <message>
        <source>Preview Deals</source>
        <translation>Spiele ansehen</translation>
    </message>
    <message>
        <source>Sort suit on</source>
        <translation>Farbe sortieren nach</translation>
    </message>
    <message>
        <source>Show Hand</source>
        <translation>Hand zeigen</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Click columm header to sort.</source>
        <translation>Zum Sortieren auf einen Spaltenkopf klicken.</translation>
    </message>
</context>
<context>
    <name>vm::TPrintAllForm</name>
    <message>
        <source>Print Display Options</source>
        <translation>Anzeigeoptionen</translation>
    </message>
    <message>
        <source>Info and results</source>
        <translation>Info und Ergebnisse</translation>
    </message>
    <message>
        <source>4 Color suit symbols</source>
        <translation>Farbsymbole in 4 Farben</translation>
    </message>
    <message>
        <source>Show HCP</source>
        <translation>FP zeigen</translation>
    </message>
    <message>
        <source>Show DD results</source>
        <translation>DD-Ergebnisse zeigen</translation>
    </message>
    <message>
        <source>What Hands</source>
        <translation>Welche Hände</translation>
    </message>
    <message>
        <source>What Deals</source>
        <translation>Welche Spiele</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>View Hands</source>
        <translation>Hände anzeigen</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Süd</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Prior 25</source>
        <translation>Vorige 25</translation>
    </message>
    <message>
        <source>Next 25</source>
        <translation>Nächste 25</translation>
    </message>
    <message>
        <source>All Deals</source>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>Copying is not implemented</source>
        <translation>Kopieren ist nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>vm::TRestrictForm</name>
    <message>
        <source>Define Hand Patterns</source>
        <translation>Handmuster festlegen</translation>
    </message>
    <message>
        <source>Hand Definition Library</source>
        <translation>Bibliothek der Handdefinitionen</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>All 13 cards must be dealt</source>
        <translation>Alle 13 Karten müssen gegeben werden</translation>
    </message>
    <message>
        <source>Clear all cards</source>
        <translation>Karten löschen</translation>
    </message>
    <message>
        <source>Use Patterns</source>
        <translation>Muster nutzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Use Cards</source>
        <translation>Karten nutzen</translation>
    </message>
    <message>
        <source>Erase All Patterns</source>
        <translation>Muster löschen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Next 5</source>
        <translation>Nächste 5</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Prior 5</source>
        <translation>Vorige 5</translation>
    </message>
    <message>
        <source>Prior</source>
        <translation>Voriges</translation>
    </message>
    <message>
        <source>Pattern # %1 of %2</source>
        <translation>Muster %1 von %2</translation>
    </message>
</context>
<context>
    <name>vm::TVMMainUnit</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Read deals from bridge file</source>
        <translation>Spiele aus Bridgedatei lesen</translation>
    </message>
    <message>
        <source>Save deals to bridge file</source>
        <translation>Spiele in Bridgedatei speichern</translation>
    </message>
    <message>
        <source>Save deals to CSV</source>
        <translation>Spiele als CSV speichern</translation>
    </message>
    <message>
        <source>Print output</source>
        <translation>Ausgabe drucken</translation>
    </message>
    <message>
        <source>Save output to CSV file</source>
        <translation>Ausgabe als CSV-Datei speichern</translation>
    </message>
    <message>
        <source>Preview Deals</source>
        <translation>Spiele ansehen</translation>
    </message>
    <message>
        <source>View/Print Deals</source>
        <translation>Spiele zeigen/drucken</translation>
    </message>
    <message>
        <source>Brute Force</source>
        <translation>Brute Force</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Total Point Adjustments</source>
        <translation>Korrekturen der Gesamtpunkte</translation>
    </message>
    <message>
        <source>Project files</source>
        <translation>Projektdateien</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>About Vellomar</source>
        <translation>Über Vellomar</translation>
    </message>
    <message>
        <source>Opening Leads</source>
        <translation>Ausspiele</translation>
    </message>
    <message>
        <source>Bidding Decisions</source>
        <translation>Reizentscheidungen</translation>
    </message>
    <message>
        <source>Double-dummy results by DDS, the solver of Bo Haglund and Soren Hein</source>
        <translation>Double-Dummy-Ergebnisse von DDS, dem Löser von Bo Haglund und Soren Hein</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Teiler</translation>
    </message>
    <message>
        <source>Vul</source>
        <translation>Gef.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Par Score</source>
        <translation>Par-Score</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>N-S</source>
        <translation>N-S</translation>
    </message>
    <message>
        <source>E-W</source>
        <translation>O-W</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>The deals of %1 cannot be read:</source>
        <extracomment>%1 is the file name of a deal database.</extracomment>
        <translation>Die Spiele von %1 können nicht gelesen werden:</translation>
    </message>
    <message>
        <source>These deals cannot be read and are not shown:</source>
        <translation>Diese Spiele können nicht gelesen werden und werden nicht gezeigt:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>After a list of deal numbers; %1 counts the deals not listed.</extracomment>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>Spreadsheet Files</source>
        <extracomment>The file type of the save dialogs of the CSV commands (*.csv).</extracomment>
        <translation>Tabellendateien</translation>
    </message>
</context>
<context>
    <name>vm::UserGuideWindow</name>
    <message>
        <source>Vellomar - User Guide</source>
        <translation>Vellomar - Benutzerhandbuch</translation>
    </message>
</context>
</TS>
