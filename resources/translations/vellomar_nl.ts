<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>bridgeconst</name>
    <message>
        <source>Tricks</source>
        <translation>Slagen</translation>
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
        <translation>Z</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Noord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Oost</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Zuid</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Klaveren</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Ruiten</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Harten</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Schoppen</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>N-S</source>
        <translation>N-Z</translation>
    </message>
    <message>
        <source>E-W</source>
        <translation>O-W</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Allen</translation>
    </message>
</context>
<context>
    <name>prjconst</name>
    <message>
        <source>Contract</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>Pct. Made</source>
        <translation>% gemaakt</translation>
    </message>
    <message>
        <source>N-S Ave. Score</source>
        <translation>N-Z gem. score</translation>
    </message>
    <message>
        <source>IMPs vs. XX</source>
        <translation>IMP t.o.v. XX</translation>
    </message>
    <message>
        <source>IMPs vs. Par</source>
        <translation>IMP t.o.v. par</translation>
    </message>
    <message>
        <source>Deals</source>
        <translation>Spellen</translation>
    </message>
    <message>
        <source>Ave. Score</source>
        <translation>Gem. score</translation>
    </message>
    <message>
        <source>IMPs Vs. Par</source>
        <translation>IMPs t.o.v. par</translation>
    </message>
    <message>
        <source>Append to the end of this file: </source>
        <translation>Toevoegen aan het einde van dit bestand: </translation>
    </message>
    <message>
        <source>Deal(s) appended to file</source>
        <translation>Spel(len) aan bestand toegevoegd</translation>
    </message>
    <message>
        <source>Only .sql or .pbn file types are allowed</source>
        <translation>Alleen .sql- of .pbn-bestanden zijn toegestaan</translation>
    </message>
    <message>
        <source>PBN file written</source>
        <translation>PBN-bestand geschreven</translation>
    </message>
    <message>
        <source>Replace this existing file</source>
        <translation>Dit bestaande bestand vervangen</translation>
    </message>
    <message>
        <source>Calculation terminated</source>
        <translation>Berekening afgebroken</translation>
    </message>
    <message>
        <source>Deal error</source>
        <translation>Fout in spel</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versie</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Must be &lt;= number of deals in PBN file.... </source>
        <translation>Moet &lt;= het aantal spellen in het PBN-bestand zijn.... </translation>
    </message>
    <message>
        <source>Create Deals</source>
        <translation>Spellen delen</translation>
    </message>
    <message>
        <source>Opening Leads</source>
        <translation>Uitkomsten</translation>
    </message>
    <message>
        <source>Bidding Decisions</source>
        <translation>Biedbeslissingen</translation>
    </message>
    <message>
        <source>Totally Random</source>
        <translation>Volledig willekeurig</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Patronen</translation>
    </message>
    <message>
        <source>Rule of 20</source>
        <translation>Regel van 20</translation>
    </message>
    <message>
        <source>Rule of 22</source>
        <translation>Regel van 22</translation>
    </message>
    <message>
        <source>Ex</source>
        <extracomment>Short for &quot;Excluded&quot; before a pattern the hand must not match.</extracomment>
        <translation>Uitg.</translation>
    </message>
    <message>
        <source>Must be at least 1 deal</source>
        <translation>Minstens 1 spel</translation>
    </message>
    <message>
        <source>%s must have exactly 13 cards.</source>
        <translation>%s moet precies 13 kaarten hebben.</translation>
    </message>
    <message>
        <source>Make sure the contract is correct then click &quot;Create Deals&quot;</source>
        <translation>Controleer of het contract klopt en klik dan op &quot;Spellen delen&quot;</translation>
    </message>
    <message>
        <source>South can not use patterns when testing opening leads.</source>
        <translation>Zuid kan geen patronen gebruiken bij het testen van uitkomsten.</translation>
    </message>
    <message>
        <source>After XXX million hands no deal was found to match your patterns. You can always terminate processing by hitting &lt;Esc&gt;. Continue searching? </source>
        <translation>Na XXX miljoen handen is geen spel gevonden dat aan uw patronen voldoet. U kunt de verwerking altijd afbreken met &lt;Esc&gt;. Verder zoeken? </translation>
    </message>
    <message>
        <source>Processing terminated</source>
        <translation>Verwerking afgebroken</translation>
    </message>
    <message>
        <source>From %.0n deals</source>
        <translation>Uit %.0n spellen</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Total time: %.2n seconds</source>
        <translation>Totale tijd: %.2n seconden</translation>
    </message>
    <message>
        <source>Results per minute: %.0n </source>
        <translation>Resultaten per minuut: %.0n </translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not a whole number</source>
        <translation>&quot;%s&quot; is geen geheel getal</translation>
    </message>
    <message>
        <source>B Contract must be higher than A Contract</source>
        <translation>Contract B moet hoger zijn dan contract A</translation>
    </message>
    <message>
        <source>B Contract level must be higher than 1</source>
        <translation>Het niveau van contract B moet hoger zijn dan 1</translation>
    </message>
    <message>
        <source>Storing data</source>
        <translation>Gegevens opslaan</translation>
    </message>
    <message>
        <source>Calculating DD Results</source>
        <translation>DD-resultaten berekenen</translation>
    </message>
    <message>
        <source>DD calculations terminated</source>
        <translation>DD-berekeningen afgebroken</translation>
    </message>
    <message>
        <source>Alert: North&apos;s total points based on %s as trump, not %s</source>
        <translation>Let op: de totaalpunten van Noord gaan uit van %s als troef, niet %s</translation>
    </message>
    <message>
        <source>IMPs vs.</source>
        <translation>IMP t.o.v.</translation>
    </message>
    <message>
        <source>if -2</source>
        <translation>bij -2</translation>
    </message>
    <message>
        <source>Trump</source>
        <translation>Troef</translation>
    </message>
    <message>
        <source>Blast to</source>
        <translation>Direct</translation>
    </message>
    <message>
        <source>Use RKC</source>
        <translation>RKC gebruiken</translation>
    </message>
    <message>
        <source>Total Points</source>
        <translation>Totaalpunten</translation>
    </message>
    <message>
        <source>Adjusted Total Points</source>
        <translation>Gecorr. totaalpunten</translation>
    </message>
    <message>
        <source>Cover Cards</source>
        <translation>Dekkaarten</translation>
    </message>
    <message>
        <source>LTC</source>
        <translation>LTC</translation>
    </message>
    <message>
        <source>Calculate Total Points</source>
        <translation>Totaalpunten berekenen</translation>
    </message>
    <message>
        <source>Calculating values</source>
        <translation>Waarden berekenen</translation>
    </message>
    <message>
        <source>North&apos;s %s range from %.0n to %.0n</source>
        <translation>%s van Noord loopt van %.0n tot %.0n</translation>
    </message>
    <message>
        <source>North&apos;s %s range from %.1n to %.1n</source>
        <translation>%s van Noord loopt van %.1n tot %.1n</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invitatie</translation>
    </message>
    <message>
        <source>Down 2+</source>
        <translation>2+ down</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totalen</translation>
    </message>
    <message>
        <source>South&apos;s Exact Total Points</source>
        <translation>Exacte totaalpunten van Zuid</translation>
    </message>
    <message>
        <source>North&apos;s Optimum Accept Value = x.x</source>
        <translation>Optimale acceptatiewaarde van Noord = x.x</translation>
    </message>
    <message>
        <source>or &lt;</source>
        <translation>of &lt;</translation>
    </message>
    <message>
        <source>+</source>
        <extracomment>After a point value: that value or more.</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <source>Illegal value</source>
        <translation>Ongeldige waarde</translation>
    </message>
    <message>
        <source>North&apos;s Total Points</source>
        <translation>Totaalpunten van Noord</translation>
    </message>
    <message>
        <source>North&apos;s Adjusted Total Points</source>
        <translation>Gecorrigeerde totaalpunten van Noord</translation>
    </message>
    <message>
        <source>North&apos;s Cover Cards</source>
        <translation>Dekkaarten van Noord</translation>
    </message>
    <message>
        <source>North&apos;s LTC</source>
        <translation>LTC van Noord</translation>
    </message>
    <message>
        <source>Accept %s</source>
        <extracomment>Over the accept values: %s is the contract North bids when he accepts.</extracomment>
        <translation>Accepteer %s</translation>
    </message>
    <message>
        <source>pattern set to totally random</source>
        <translation>patroon op volledig willekeurig gezet</translation>
    </message>
    <message>
        <source>Both these file created:</source>
        <translation>Deze beide bestanden zijn gemaakt:</translation>
    </message>
    <message>
        <source>%1 deals read from %2</source>
        <translation>%1 spellen gelezen uit %2</translation>
    </message>
    <message>
        <source>Close CVS file</source>
        <translation>Sluit het CSV-bestand</translation>
    </message>
    <message>
        <source>The file can not be written. Is it open in another program?</source>
        <translation>Het bestand kan niet geschreven worden. Is het geopend in een ander programma?</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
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
        <translation>Volg.</translation>
    </message>
    <message>
        <source>HCP</source>
        <translation>HCP</translation>
    </message>
    <message>
        <source>TPs</source>
        <extracomment>Short for &quot;Total Points&quot;.</extracomment>
        <translation>TP</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Verdeling</translation>
    </message>
    <message>
        <source>Long Points - NT</source>
        <translation>Lengtepunten - SA</translation>
    </message>
    <message>
        <source>Long Points - Suit</source>
        <translation>Lengtepunten - troefkleur</translation>
    </message>
    <message>
        <source>Short Suit Points</source>
        <translation>Korte-kleurpunten</translation>
    </message>
    <message>
        <source>Honor adjustments - NT</source>
        <translation>Honneurcorrecties - SA</translation>
    </message>
    <message>
        <source>Honor adjustments - Suit</source>
        <translation>Honneurcorrecties - troefkleur</translation>
    </message>
    <message>
        <source>Honor adjustments - Other</source>
        <translation>Honneurcorrecties - overige</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Leads</source>
        <translation>Uitkomsten</translation>
    </message>
    <message>
        <source>Set %</source>
        <translation>Down %</translation>
    </message>
    <message>
        <source>Results after %.0n deals</source>
        <translation>Resultaten na %.0n spellen</translation>
    </message>
    <message>
        <source>Expected IMPS Won: Contract A  vs. Contract B</source>
        <extracomment>&quot;Contract A&quot; and &quot;Contract B&quot; stay as they are: the two contracts replace them.</extracomment>
        <translation>Verwachte IMPs winst: Contract A  tegen Contract B</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Kracht</translation>
    </message>
    <message>
        <source>Long Suit</source>
        <translation>Lange kleur</translation>
    </message>
    <message>
        <source>Short Suit</source>
        <translation>Korte kleur</translation>
    </message>
    <message>
        <source>Average IMPs</source>
        <translation>Gemiddelde IMPs</translation>
    </message>
    <message>
        <source>Average Score</source>
        <translation>Gemiddelde score</translation>
    </message>
    <message>
        <source>Total Deals</source>
        <translation>Totaal spellen</translation>
    </message>
    <message>
        <source>Too few cards dealt to %s, pattern %d</source>
        <translation>Te weinig kaarten aan %s gegeven, patroon %d</translation>
    </message>
    <message>
        <source>Too many cards dealt to %s, pattern %d</source>
        <translation>Te veel kaarten aan %s gegeven, patroon %d</translation>
    </message>
    <message>
        <source>Too few %s dealt</source>
        <translation>Te weinig %s gegeven</translation>
    </message>
    <message>
        <source>Too many %s dealt</source>
        <translation>Te veel %s gegeven</translation>
    </message>
    <message>
        <source>%s can not be dealt to both %s and %s.</source>
        <translation>%s kan niet aan zowel %s als %s gegeven worden.</translation>
    </message>
    <message>
        <source>Same card dealt to two hands</source>
        <translation>Dezelfde kaart aan twee handen gegeven</translation>
    </message>
    <message>
        <source>is an Illegal Card</source>
        <translation>is een ongeldige kaart</translation>
    </message>
    <message>
        <source>Illegal range</source>
        <translation>Ongeldig bereik</translation>
    </message>
    <message>
        <source>Values must be between nnn and mmm</source>
        <translation>Waarden moeten tussen nnn en mmm liggen</translation>
    </message>
    <message>
        <source>Invalid Honor requirement</source>
        <translation>Ongeldige honneureis</translation>
    </message>
    <message>
        <source>Invalid combined HCP</source>
        <translation>Ongeldige gecombineerde HCP</translation>
    </message>
    <message>
        <source>Only 13 cards allowed per suit!</source>
        <translation>Maximaal 13 kaarten per kleur!</translation>
    </message>
    <message>
        <source>If one pattern defines an invitational contract, all patterns for that hand must.</source>
        <translation>Als één patroon een invitatiecontract vastlegt, moeten alle patronen van die hand dat doen.</translation>
    </message>
    <message>
        <source>Declarer must be North or South</source>
        <translation>De leider moet Noord of Zuid zijn</translation>
    </message>
    <message>
        <source>Every definition must have at least one Included pattern</source>
        <translation>Elke definitie moet minstens één opgenomen patroon hebben</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Translated by</source>
        <translation>Vertaald door</translation>
    </message>
    <message>
        <source>(the deal has no cards)</source>
        <extracomment>Stands for the cards of a deal whose deal text is empty.</extracomment>
        <translation>(het spel heeft geen kaarten)</translation>
    </message>
    <message>
        <source>%1 more deals with errors were left without a table</source>
        <extracomment>%1 is a count of deals.</extracomment>
        <translation>%1 andere spellen met fouten bleven zonder DD-tabel</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>Ends a message that shows the first few of many problems; %1 counts the rest.</extracomment>
        <translation>en nog %1</translation>
    </message>
    <message>
        <source>Stopping: the deals being solved are finished first</source>
        <translation>Stoppen: lopende spellen worden eerst afgemaakt</translation>
    </message>
    <message>
        <source>%d of %d deals have no double-dummy results and are left out</source>
        <extracomment>The two %d: deals without results, deals read.</extracomment>
        <translation>%d van %d spellen hebben geen DD-resultaten en worden weggelaten</translation>
    </message>
    <message>
        <source>No figures: Esc stopped their calculation before the last deal.</source>
        <translation>Geen cijfers: Esc heeft de berekening vóór het laatste spel afgebroken.</translation>
    </message>
    <message>
        <source>%2 is given to both %3 and %4.</source>
        <translation>%2 is aan zowel %3 als %4 gegeven.</translation>
    </message>
    <message>
        <source>Cards are typed as A K Q J T 9 8 7 6 5 4 3 2: the ten is T.</source>
        <translation>Kaarten typt u als A K Q J T 9 8 7 6 5 4 3 2: de tien is T.</translation>
    </message>
    <message>
        <source>%1: %2
A range is typed as a-b, a+ or a, for example 12-14, 12+ or 12.</source>
        <translation>%1: %2
Een bereik typt u als a-b, a+ of a, bijvoorbeeld 12-14, 12+ of 12.</translation>
    </message>
    <message>
        <source>%3: %4</source>
        <translation>%3: %4</translation>
    </message>
    <message>
        <source>%1 cards were typed; the suit keeps its cards.</source>
        <translation>Er zijn %1 kaarten getypt; de kleur houdt zijn kaarten.</translation>
    </message>
    <message>
        <source>%1 deals read from %2, analysed under Bidding Decisions</source>
        <extracomment>Shown when a file is read while Opening Leads is shown; the window then shows Bidding Decisions.</extracomment>
        <translation>%1 spellen gelezen uit %2, geanalyseerd onder Biedbeslissingen</translation>
    </message>
    <message>
        <source>The low end nnn is above the high end mmm</source>
        <translation>De ondergrens nnn ligt boven de bovengrens mmm</translation>
    </message>
    <message>
        <source>The SQL file of the same name beside this file cannot be replaced (it is read-only). The deals are read into the work database; save them to another file to keep the results:</source>
        <extracomment>Followed on the next line by the name of the SQL file.</extracomment>
        <translation>Het SQL-bestand met dezelfde naam naast dit bestand kan niet worden vervangen (het is alleen-lezen). De spellen worden in de werkdatabase gelezen; sla ze op in een ander bestand om de resultaten te bewaren:</translation>
    </message>
    <message>
        <source>These values of the options file %1 cannot be used; the default is taken for each:</source>
        <extracomment>%1 is the options file; a list of its values that cannot be used follows.</extracomment>
        <translation>Deze waarden van het optiebestand %1 zijn onbruikbaar; voor elk geldt de standaardwaarde:</translation>
    </message>
    <message>
        <source>These values of the project file %1 cannot be used; each setting they stand for stays as it was:</source>
        <extracomment>%1 is the project file; a list of its values that cannot be used follows.</extracomment>
        <translation>Deze waarden van het projectbestand %1 zijn onbruikbaar; elke instelling waarvoor ze staan, blijft zoals ze was:</translation>
    </message>
    <message>
        <source>[%1] %2 = %3: accepted is %4</source>
        <extracomment>One value of a settings file: %1 its section, %2 its key, %3 the value, %4 what the key accepts.</extracomment>
        <translation>[%1] %2 = %3: toegestaan is %4</translation>
    </message>
    <message>
        <source>[%1] %2 is missing</source>
        <extracomment>%1 a section of a settings file, %2 a key it lacks.</extracomment>
        <translation>[%1] %2 ontbreekt</translation>
    </message>
    <message>
        <source>[%1] is not in the file</source>
        <extracomment>%1 a section of a settings file.</extracomment>
        <translation>[%1] staat niet in het bestand</translation>
    </message>
    <message>
        <source>The file %1 holds no project of Vellomar; nothing was changed.</source>
        <translation>Het bestand %1 bevat geen project van Vellomar; er is niets veranderd.</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <extracomment>What a setting accepts; %1 and %2 are numbers.</extracomment>
        <translation>een geheel getal van %1 tot %2</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>een geheel getal</translation>
    </message>
    <message>
        <source>four whole numbers separated by commas (left, top, right, bottom)</source>
        <translation>vier gehele getallen gescheiden door komma&apos;s (links, boven, rechts, onder)</translation>
    </message>
    <message>
        <source>40 whole numbers from %1 to %2, separated by commas</source>
        <translation>40 gehele getallen van %1 tot %2, gescheiden door komma&apos;s</translation>
    </message>
    <message>
        <source>a contract such as 4SN: a level from %1 to 7, a strain C, D, H, S or N, a declarer N, E, S or W, then X or XX when doubled or redoubled</source>
        <extracomment>The letters C, D, H, S, N, E, W and X are those of the file and stay as they are; %1 is the lowest level.</extracomment>
        <translation>een contract zoals 4SN: een niveau van %1 tot 7, een kleur C, D, H, S of N, een leider N, E, S of W, dan X of XX bij doublet of redoublet</translation>
    </message>
    <message>
        <source>a contract declared by East such as 4SE: a level from 1 to 7, a strain C, D, H, S or N, the declarer E, then X or XX when doubled or redoubled</source>
        <extracomment>The letters C, D, H, S, N, E and X are those of the file and stay as they are.</extracomment>
        <translation>een contract van Oost zoals 4SE: een niveau van 1 tot 7, een kleur C, D, H, S of N, de leider E, dan X of XX bij doublet of redoublet</translation>
    </message>
    <message>
        <source>a pattern of 48 fields separated by commas</source>
        <translation>een patroon van 48 velden gescheiden door komma&apos;s</translation>
    </message>
    <message>
        <source>a range within %1 to %2, written a-b, a+ or a</source>
        <translation>een bereik binnen %1 tot %2, geschreven als a-b, a+ of a</translation>
    </message>
    <message>
        <source>- or two digits cn: at least c of the n highest cards, c from 1 to n, n at most 5</source>
        <translation>- of twee cijfers cn: minstens c van de n hoogste kaarten, c van 1 tot n, n hoogstens 5</translation>
    </message>
    <message>
        <source>rank letters 2 to 9, T, J, Q, K and A, each once</source>
        <extracomment>The rank letters T, J, Q, K and A are those of the file and stay as they are.</extracomment>
        <translation>rangletters 2 tot 9, T, J, Q, K en A, elk één keer</translation>
    </message>
    <message>
        <source>-, or a or a-b with a at most 20 and b not below a</source>
        <translation>-, of a of a-b met a hoogstens 20 en b niet lager dan a</translation>
    </message>
    <message>
        <source>- or a contract such as 4SN</source>
        <translation>- of een contract zoals 4SN</translation>
    </message>
    <message>
        <source>The options file %1 cannot be read: it holds no options of Vellomar. Vellomar starts with its default options.</source>
        <translation>Het optiebestand %1 kan niet worden gelezen: het bevat geen opties van Vellomar. Vellomar start met zijn standaardopties.</translation>
    </message>
    <message>
        <source>The options file %1 cannot be read: it holds no options of Vellomar. It is kept as %2, and Vellomar starts with its default options.</source>
        <extracomment>%1 is the options file, %2 the copy of it that is kept.</extracomment>
        <translation>Het optiebestand %1 kan niet worden gelezen: het bevat geen opties van Vellomar. Het wordt bewaard als %2, en Vellomar start met zijn standaardopties.</translation>
    </message>
    <message>
        <source>The Game table of this file lacks columns the program keeps (%1); they read as &quot;?&quot;. The file stays as it is: its deals are shown and analysed in a copy; save them to keep the results:</source>
        <extracomment>%1 lists the missing column names, as &quot;Date, South&quot;; followed on the next line by the file&apos;s name.</extracomment>
        <translation>De Game-tabel van dit bestand mist kolommen die het programma bijhoudt (%1); ze worden gelezen als &quot;?&quot;. Het bestand blijft zoals het is: de spellen worden in een kopie getoond en geanalyseerd; sla ze op om de resultaten te bewaren:</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written. &quot;Create Deals&quot; keeps its deals there and cannot be used, and the options and the hand definition library are not saved. Bridge files can still be read and analysed where their own folder can be written, and project files read and saved in other folders.</source>
        <extracomment>%1 is the folder where the program keeps its options, pattern library and work database.</extracomment>
        <translation>In de gegevensmap %1 kan niet worden geschreven. &quot;Spellen delen&quot; bewaart de spellen daar en kan niet worden gebruikt, en de opties en de bibliotheek handdefinities worden niet opgeslagen. Bridgebestanden kunnen nog worden gelezen en geanalyseerd waar in hun eigen map kan worden geschreven, en projectbestanden in andere mappen gelezen en opgeslagen.</translation>
    </message>
    <message>
        <source>&quot;Create Deals&quot; needs the data folder %1 for its deals, and that folder cannot be written.</source>
        <translation>&quot;Spellen delen&quot; heeft de gegevensmap %1 nodig voor de spellen, en in die map kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>This file cannot be changed (it is read-only). Its deals are shown and analysed in a copy; save them to another file to keep the results:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Dit bestand kan niet worden gewijzigd (het is alleen-lezen). De spellen worden in een kopie getoond en geanalyseerd; sla ze op in een ander bestand om de resultaten te bewaren:</translation>
    </message>
    <message>
        <source>The folder of this file cannot be written (it is read-only). Its deals are read into the work database; save them to another file to keep the results:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>In de map van dit bestand kan niet worden geschreven (ze is alleen-lezen). De spellen worden in de werkdatabase gelezen; sla ze op in een ander bestand om de resultaten te bewaren:</translation>
    </message>
    <message>
        <source>This file cannot be changed where it is, and the data folder %1, where its deals would otherwise be worked on in a copy, cannot be written either. Copy the file into a folder that can be written to read it:</source>
        <extracomment>%1 is the data folder; followed on the next line by the file&apos;s name.</extracomment>
        <translation>Dit bestand kan niet worden gewijzigd waar het staat, en in de gegevensmap %1, waar de spellen anders in een kopie worden bewerkt, kan ook niet worden geschreven. Kopieer het bestand naar een map waarin kan worden geschreven om het te lezen:</translation>
    </message>
    <message>
        <source>The file was not written and stays as it was:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Het bestand is niet geschreven en blijft zoals het was:</translation>
    </message>
    <message>
        <source>The file holds only the deals written before the stop:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Het bestand bevat alleen de spellen die vóór de onderbreking zijn geschreven:</translation>
    </message>
    <message>
        <source>Reading stopped: nothing of this file was read, the deals open before stay open:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Lezen onderbroken: niets van dit bestand is gelezen, de eerder geopende spellen blijven open:</translation>
    </message>
    <message>
        <source>This file stores its text in UTF-16; the program keeps its deal files in UTF-8. The file stays as it is: its deals are shown and analysed in a copy; save them to keep the results:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Dit bestand slaat zijn tekst op in UTF-16; het programma houdt zijn spelbestanden in UTF-8. Het bestand blijft zoals het is: de spellen worden in een kopie getoond en geanalyseerd; sla ze op om de resultaten te bewaren:</translation>
    </message>
    <message>
        <source>The file %1 is locked: another program, or another copy of this one, is writing it. The double-dummy tables just solved for %2 deals are kept. Store them now? Answer Yes once the other program has finished, No to give them up.</source>
        <extracomment>A Yes/No question. %1 is the file&apos;s full name, %2 a count of deals.</extracomment>
        <translation>Het bestand %1 is vergrendeld: een ander programma, of een andere kopie van dit programma, schrijft erin. De zojuist opgeloste double-dummytabellen voor %2 spellen worden bewaard. Nu opslaan? Antwoord Ja zodra het andere programma klaar is, Nee om ze op te geven.</translation>
    </message>
    <message>
        <source>The double-dummy tables solved for %2 deals were not stored: the file %1 is locked. The next pass solves them again.</source>
        <extracomment>%1 is the file&apos;s full name, %2 a count of deals.</extracomment>
        <translation>De opgeloste double-dummytabellen voor %2 spellen zijn niet opgeslagen: het bestand %1 is vergrendeld. De volgende doorgang lost ze opnieuw op.</translation>
    </message>
    <message>
        <source>The file %1 is locked: another program, or another copy of this one, is writing it. Try again when it has finished.</source>
        <extracomment>%1 names the file.</extracomment>
        <translation>Het bestand %1 is vergrendeld: een ander programma, of een andere kopie van dit programma, schrijft erin. Probeer het opnieuw wanneer het klaar is.</translation>
    </message>
    <message>
        <source>Database error in %1:</source>
        <extracomment>%1 names the file; the database&apos;s own reason, in English, follows on the next line.</extracomment>
        <translation>Databasefout in %1:</translation>
    </message>
    <message>
        <source>Deals can be appended to SQL files only:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Spellen kunnen alleen aan SQL-bestanden worden toegevoegd:</translation>
    </message>
    <message>
        <source>A file cannot be appended to itself:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Een bestand kan niet aan zichzelf worden toegevoegd:</translation>
    </message>
    <message>
        <source>The deals cannot be saved over the database that is open:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>De spellen kunnen niet over de geopende database worden opgeslagen:</translation>
    </message>
    <message>
        <source>File not found:  %1</source>
        <extracomment>%1 names the file.</extracomment>
        <translation>Bestand niet gevonden:  %1</translation>
    </message>
    <message>
        <source>The deal database %1 cannot be created</source>
        <extracomment>%1 names the file; the reason of the database or the system follows on the next line.</extracomment>
        <translation>De spellendatabase %1 kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>The deal database %1 cannot be opened</source>
        <extracomment>%1 names the file; the reason of the database or the system follows on the next line.</extracomment>
        <translation>De spellendatabase %1 kan niet worden geopend</translation>
    </message>
    <message>
        <source>The deal database %1 cannot be replaced</source>
        <extracomment>%1 names the file; the reason of the system follows on the next line.</extracomment>
        <translation>De spellendatabase %1 kan niet worden vervangen</translation>
    </message>
    <message>
        <source>The deal database %1 cannot be brought up to date</source>
        <extracomment>%1 names the file; the reason of the database follows on the next line.</extracomment>
        <translation>De spellendatabase %1 kan niet worden bijgewerkt</translation>
    </message>
    <message>
        <source>The deal database %1 cannot be brought up to date (%2). Its deals are read as they are, for reading only.</source>
        <extracomment>%1 names the file, %2 is the database&apos;s reason in English (most often a full disk).</extracomment>
        <translation>De spellendatabase %1 kan niet worden bijgewerkt (%2). De spellen worden gelezen zoals ze zijn, alleen om te lezen.</translation>
    </message>
    <message>
        <source>The file %1 is not a deal database</source>
        <extracomment>%1 names the file; why follows on the next line.</extracomment>
        <translation>Het bestand %1 is geen spellendatabase</translation>
    </message>
    <message>
        <source>The file %1 is damaged</source>
        <extracomment>%1 names the file; the database&apos;s findings follow on the next line.</extracomment>
        <translation>Het bestand %1 is beschadigd</translation>
    </message>
    <message>
        <source>The file %1 is damaged or not a deal database</source>
        <extracomment>%1 names the file; the reason of the database follows on the next line.</extracomment>
        <translation>Het bestand %1 is beschadigd of geen spellendatabase</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <extracomment>Why a file is not a deal database; follows &quot;The file ... is not a deal database:&quot; on a line of its own.</extracomment>
        <translation>het kan niet worden gelezen</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <extracomment>Why a file is not a deal database; follows &quot;The file ... is not a deal database:&quot; on a line of its own.</extracomment>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <extracomment>Why a file is not a deal database; follows &quot;The file ... is not a deal database:&quot; on a line of its own.</extracomment>
        <translation>het is geen SQLite-database</translation>
    </message>
    <message>
        <source>PBN Bridge File</source>
        <extracomment>A file type of the save dialog (*.pbn).</extracomment>
        <translation>PBN-bridgebestand</translation>
    </message>
    <message>
        <source>SQL Bridge File</source>
        <extracomment>A file type of the save dialog (*.sql).</extracomment>
        <translation>SQL-bridgebestand</translation>
    </message>
    <message>
        <source>Bridge File</source>
        <extracomment>The file type of the open dialog of &quot;Read deals from bridge file&quot; (PBN, LIN and SQL files).</extracomment>
        <translation>Bridgebestand</translation>
    </message>
    <message>
        <source>Initialization file</source>
        <extracomment>The file type of the open dialog of the project files&apos; &quot;Read&quot; (*.ini).</extracomment>
        <translation>Initialisatiebestand</translation>
    </message>
    <message>
        <source>Initialization File</source>
        <extracomment>The file type of the save dialog of the project files&apos; &quot;Save&quot; (*.ini).</extracomment>
        <translation>Initialisatiebestand</translation>
    </message>
    <message>
        <source>Closing: the deals being solved are finished first</source>
        <extracomment>Shown when the window is closed while deals are solved; it closes once they are.</extracomment>
        <translation>Afsluiten: lopende spellen worden eerst afgemaakt</translation>
    </message>
    <message>
        <source>The file was written in full before the stop:</source>
        <extracomment>Followed on the next line by the file&apos;s name: an SQL file, written whole although Esc was pressed.</extracomment>
        <translation>Het bestand is vóór de onderbreking volledig geschreven:</translation>
    </message>
    <message>
        <source>a whole number of at least %1</source>
        <extracomment>What a setting accepts; %1 is a number.</extracomment>
        <translation>een geheel getal van ten minste %1</translation>
    </message>
    <message>
        <source>one of %1, the languages the Language menu offers</source>
        <extracomment>What the Language setting accepts; %1 is a list of numbers such as &quot;0, 4, 5&quot;.</extracomment>
        <translation>een van %1, de talen die het menu Taal aanbiedt</translation>
    </message>
    <message>
        <source>The name &quot;%s&quot; cannot be used: it stands for a hand without a definition, and a hand of that name would lose its patterns at the next start.</source>
        <translation>De naam &quot;%s&quot; kan niet worden gebruikt: die staat voor een hand zonder definitie, en een hand met die naam zou bij de volgende start zijn patronen verliezen.</translation>
    </message>
    <message>
        <source>The deals cannot be appended to this file: too few deal numbers are left after its highest one:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>De spellen kunnen niet aan dit bestand worden toegevoegd: na het hoogste spelnummer zijn te weinig nummers over:</translation>
    </message>
    <message>
        <source>This file was not made by this program: its tables are laid out otherwise. The file stays as it is: its deals are shown and analysed in a copy; save them to keep the results:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Dit bestand is niet door dit programma gemaakt: de tabellen zijn anders opgebouwd. Het bestand blijft zoals het is: de spellen worden in een kopie getoond en geanalyseerd; sla ze op om de resultaten te bewaren:</translation>
    </message>
    <message>
        <source>The deals of this file are shown as it holds them, and the file stays as it is. They cannot be analysed: the program works on them in a copy in the data folder %1, which cannot be written. To analyse them, save them as an SQL file into a folder that can be written, and read that file:</source>
        <extracomment>%1 is the data folder; followed on the next line by the file&apos;s name.</extracomment>
        <translation>De spellen van dit bestand worden getoond zoals het bestand ze bevat, en het bestand blijft zoals het is. Ze kunnen niet worden geanalyseerd: het programma bewerkt ze in een kopie in de gegevensmap %1, waarin niet kan worden geschreven. Sla ze om ze te analyseren op als SQL-bestand in een map waarin kan worden geschreven, en lees dat bestand:</translation>
    </message>
    <message>
        <source>This file was made elsewhere and stays as it is: the program reads its deals only in a copy in the data folder %1, which cannot be written. Make the data folder writable to read the file:</source>
        <extracomment>%1 is the data folder; followed on the next line by the file&apos;s name.</extracomment>
        <translation>Dit bestand is elders gemaakt en blijft zoals het is: het programma leest de spellen alleen in een kopie in de gegevensmap %1, waarin niet kan worden geschreven. Maak de gegevensmap beschrijfbaar om het bestand te lezen:</translation>
    </message>
</context>
<context>
    <name>vm::BiddingPages</name>
    <message>
        <source>A Contract</source>
        <translation>Contract A</translation>
    </message>
    <message>
        <source>B Contract</source>
        <translation>Contract B</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultaten</translation>
    </message>
    <message>
        <source>Made exactly</source>
        <translation>Precies</translation>
    </message>
    <message>
        <source>Made at least</source>
        <translation>Minstens</translation>
    </message>
    <message>
        <source>Compare Bids</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invitatie</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepteren</translation>
    </message>
    <message>
        <source>RKC Slam Try</source>
        <translation>RKC-slempoging</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Noord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Oost</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Zuid</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>Declarer</source>
        <translation>Leider</translation>
    </message>
    <message>
        <source>Keys needed for slam</source>
        <translation>Sleutelkaarten nodig voor slem</translation>
    </message>
    <message>
        <source>Trump Q needed for slam</source>
        <translation>Troefvrouw nodig voor slem</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>South&apos;s Exact Total Points</source>
        <translation>Exacte totaalpunten van Zuid</translation>
    </message>
    <message>
        <source>Table data</source>
        <translation>Tabelgegevens</translation>
    </message>
    <message>
        <source>Average IMPs</source>
        <translation>Gemiddelde IMPs</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Gemiddelde score</translation>
    </message>
    <message>
        <source>Pct. made</source>
        <translation>Pct. gemaakt</translation>
    </message>
    <message>
        <source>Total deals</source>
        <translation>Totaal spellen</translation>
    </message>
    <message>
        <source>All IMPs</source>
        <translation>Alle IMPs</translation>
    </message>
    <message>
        <source>Game try</source>
        <translation>Manchepoging</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Kracht</translation>
    </message>
    <message>
        <source>Long Suit</source>
        <translation>Lange kleur</translation>
    </message>
    <message>
        <source>Short Suit</source>
        <translation>Korte kleur</translation>
    </message>
    <message>
        <source>Cover Cards</source>
        <translation>Dekkaarten</translation>
    </message>
    <message>
        <source>LTC</source>
        <translation>LTC</translation>
    </message>
    <message>
        <source>Total Points</source>
        <translation>Totaalpunten</translation>
    </message>
    <message>
        <source>X if -2</source>
        <translation>X bij -2</translation>
    </message>
</context>
<context>
    <name>vm::LeadGrid</name>
    <message>
        <source>Lead</source>
        <translation>Uitkomst</translation>
    </message>
    <message>
        <source>Pct</source>
        <translation>Pct</translation>
    </message>
</context>
<context>
    <name>vm::LeadsPage</name>
    <message>
        <source>Contract</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultaten</translation>
    </message>
</context>
<context>
    <name>vm::RunOptionsPanel</name>
    <message>
        <source>Vulnerability</source>
        <translation>Kwetsbaarheid</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>N-S</source>
        <translation>N-Z</translation>
    </message>
    <message>
        <source>E-W</source>
        <translation>O-W</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Allen</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Gever</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Noord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Oost</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Zuid</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>Number of deals</source>
        <translation>Aantal spellen</translation>
    </message>
    <message>
        <source>Create Deals</source>
        <translation>Spellen delen</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyseren</translation>
    </message>
    <message>
        <source>Clear all hands</source>
        <translation>Alle handen wissen</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Doneren</translation>
    </message>
    <message>
        <source>Filtered from</source>
        <translation>Gefilterd uit</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>Totale tijd</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Speeltijd</translation>
    </message>
</context>
<context>
    <name>vm::SheetPrint</name>
    <message>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>The printer cannot be used.</source>
        <translation>De printer kan niet worden gebruikt.</translation>
    </message>
    <message>
        <source>The pages could not be printed.</source>
        <translation>De pagina&apos;s konden niet worden afgedrukt.</translation>
    </message>
</context>
<context>
    <name>vm::TAbout</name>
    <message>
        <source>About Vellomar</source>
        <translation>Over Vellomar</translation>
    </message>
    <message>
        <source>by the Vellomar team</source>
        <translation>door het Vellomar-team</translation>
    </message>
    <message>
        <source>With thanks to Pellaro for help in the development of this program.</source>
        <translation>Met dank aan Pellaro voor de hulp bij de ontwikkeling van dit programma.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Vertalingen</translation>
    </message>
</context>
<context>
    <name>vm::TAdjForm</name>
    <message>
        <source>Deduct 1 for an aceless hand</source>
        <translation>1 eraf voor een hand zonder azen</translation>
    </message>
    <message>
        <source>Add 1 for 4 aces</source>
        <translation>1 erbij voor 4 azen</translation>
    </message>
    <message>
        <source>Add 1 for 4 10s</source>
        <translation>1 erbij voor 4 tienen</translation>
    </message>
    <message>
        <source>Add 1 for (Aces + 10s) &gt;= 4</source>
        <translation>1 erbij als (azen + tienen) &gt;= 4</translation>
    </message>
    <message>
        <source>Subtract 1 for 4333 shape</source>
        <translation>1 eraf voor 4333-verdeling</translation>
    </message>
    <message>
        <source>Add 1 for 3 of the 5 honors in each suit that is 4+ long</source>
        <translation>1 erbij voor 3 van de 5 honneurs in elke kleur van 4+ kaarten</translation>
    </message>
    <message>
        <source>Add/Subtract 1 when As+Ts-Qs-Js is  &gt;2 / &lt;-2   (Bergen over/under rated honors)</source>
        <translation>±1 als azen+tienen−vrouwen−boeren &gt;2 / &lt;−2  (Bergen)</translation>
    </message>
    <message>
        <source>Total Point Adjustments</source>
        <translation>Correcties totaalpunten</translation>
    </message>
    <message>
        <source>Short Suit Points</source>
        <translation>Korte-kleurpunten</translation>
    </message>
    <message>
        <source>Short  Suit Points only apply to suit contracts.</source>
        <translation>Korte-kleurpunten gelden alleen in troefcontracten.</translation>
    </message>
    <message>
        <source>Whether Dummy or Declarer Points apply is defined in each pattern.</source>
        <translation>Of dummy- of leiderpunten gelden, staat in elk patroon.</translation>
    </message>
    <message>
        <source>Length Points (LP)</source>
        <translation>Lengtepunten (LP)</translation>
    </message>
    <message>
        <source>One length point for every card over 4 in every suit.</source>
        <translation>Eén lengtepunt voor elke kaart boven de 4 in elke kleur.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set Defaults</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Dummy Points with 3 trump</source>
        <translation>Dummypunten met 3 troeven</translation>
    </message>
    <message>
        <source>Dummy Points with 4+ trump</source>
        <translation>Dummypunten met 4+ troeven</translation>
    </message>
    <message>
        <source>Declarer Points</source>
        <translation>Leiderpunten</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Renonce</translation>
    </message>
    <message>
        <source>Singleton</source>
        <translation>Singleton</translation>
    </message>
    <message>
        <source>Doubleton</source>
        <translation>Doubleton</translation>
    </message>
    <message>
        <source>Honor adjustments</source>
        <translation>Honneurcorrecties</translation>
    </message>
    <message>
        <source>Singleton A</source>
        <translation>Singleton A</translation>
    </message>
    <message>
        <source>Singleton K</source>
        <translation>Singleton K</translation>
    </message>
    <message>
        <source>Singleton Q</source>
        <translation>Singleton Q</translation>
    </message>
    <message>
        <source>Singleton J</source>
        <translation>Singleton J</translation>
    </message>
    <message>
        <source>Doubleton AK</source>
        <translation>Doubleton AK</translation>
    </message>
    <message>
        <source>Doubleton AQ</source>
        <translation>Doubleton AQ</translation>
    </message>
    <message>
        <source>Doubleton AJ</source>
        <translation>Doubleton AJ</translation>
    </message>
    <message>
        <source>Doubleton KQ</source>
        <translation>Doubleton KQ</translation>
    </message>
    <message>
        <source>Doubleton KJ</source>
        <translation>Doubleton KJ</translation>
    </message>
    <message>
        <source>Doubleton QJ</source>
        <translation>Doubleton QJ</translation>
    </message>
    <message>
        <source>Doubleton Ax</source>
        <translation>Doubleton Ax</translation>
    </message>
    <message>
        <source>Doubleton Kx</source>
        <translation>Doubleton Kx</translation>
    </message>
    <message>
        <source>Doubleton Qx</source>
        <translation>Doubleton Qx</translation>
    </message>
    <message>
        <source>Doubleton Jx</source>
        <translation>Doubleton Jx</translation>
    </message>
    <message>
        <source>Other adjustments</source>
        <translation>Overige correcties</translation>
    </message>
    <message>
        <source>Total Points include:</source>
        <translation>Totaalpunten omvatten:</translation>
    </message>
    <message>
        <source>These entries are not whole numbers from %1 to %2; every value stays as it was until they are mended:</source>
        <extracomment>%1 and %2 are the lowest and highest value; the entries follow, one per line.</extracomment>
        <translation>Deze invoer is geen geheel getal van %1 tot %2; elke waarde blijft zoals ze was tot de invoer is verbeterd:</translation>
    </message>
</context>
<context>
    <name>vm::TBidBox</name>
    <message>
        <source>Contract</source>
        <translation>Contract</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Strain</source>
        <translation>Denominatie</translation>
    </message>
    <message>
        <source>Declarer</source>
        <translation>Leider</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doublet</translation>
    </message>
</context>
<context>
    <name>vm::TDetailForm</name>
    <message>
        <source>A Contract</source>
        <translation>Contract A</translation>
    </message>
    <message>
        <source>B Contract</source>
        <translation>Contract B</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Terug</translation>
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
        <translation>Bibliotheek handdefinities</translation>
    </message>
    <message>
        <source>Select hand pattern from Pattern Library</source>
        <translation>Kies een handpatroon uit de bibliotheek</translation>
    </message>
    <message>
        <source>Name this hand pattern</source>
        <translation>Geef dit handpatroon een naam</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Pattern not saved</source>
        <translation>Patroon niet bewaard</translation>
    </message>
    <message>
        <source>Select pattern</source>
        <translation>Kies een patroon</translation>
    </message>
</context>
<context>
    <name>vm::TPatternPage</name>
    <message>
        <source>Tech mode bid</source>
        <translation>Techniekbod</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>This Pattern should be</source>
        <translation>Dit patroon is</translation>
    </message>
    <message>
        <source>Included</source>
        <translation>Opgenomen</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>Uitgesloten</translation>
    </message>
    <message>
        <source>Must meet </source>
        <translation>Moet voldoen aan </translation>
    </message>
    <message>
        <source>No set rule</source>
        <translation>Geen regel</translation>
    </message>
    <message>
        <source>Rule of 20</source>
        <translation>Regel van 20</translation>
    </message>
    <message>
        <source>Rule of 22</source>
        <translation>Regel van 22</translation>
    </message>
    <message>
        <source>Key Cards</source>
        <translation>Sleutelkaarten</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>Azen</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>Heren</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Trump for distribution points</source>
        <translation>Troef voor verdelingspunten</translation>
    </message>
    <message>
        <source>Distribution Points</source>
        <translation>Verdelingspunten</translation>
    </message>
    <message>
        <source>Dummy Points</source>
        <translation>Dummypunten</translation>
    </message>
    <message>
        <source>Declarer Points</source>
        <translation>Leiderpunten</translation>
    </message>
    <message>
        <source>Suit Requirements</source>
        <translation>Kleureisen</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengte</translation>
    </message>
    <message>
        <source>Top Honors</source>
        <translation>Tophonneurs</translation>
    </message>
    <message>
        <source>Always Deal</source>
        <translation>Altijd geven</translation>
    </message>
    <message>
        <source>Never Deal</source>
        <translation>Nooit geven</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Waarden</translation>
    </message>
    <message>
        <source>Balanced Distribution</source>
        <translation>Regelmatige verdeling</translation>
    </message>
    <message>
        <source>Balanced Allowances</source>
        <translation>Uitzonderingen regelmatig</translation>
    </message>
    <message>
        <source>5422 Shape OK</source>
        <translation>5422-verdeling toegestaan</translation>
    </message>
    <message>
        <source>Singleton A, K, or Q</source>
        <translation>Singleton A, K of Q</translation>
    </message>
    <message>
        <source>Allow 6 card minor</source>
        <translation>6-kaart lage kleur toegestaan</translation>
    </message>
    <message>
        <source>Allow 5 card Major</source>
        <translation>5-kaart hoge kleur toegestaan</translation>
    </message>
    <message>
        <source>Relative Lengths</source>
        <translation>Relatieve lengtes</translation>
    </message>
    <message>
        <source>Combined HCP</source>
        <translation>Gecombineerde HCP</translation>
    </message>
</context>
<context>
    <name>vm::TPreVueForm</name>
    <message>
        <source>Preview Deals</source>
        <translation>Spellen bekijken</translation>
    </message>
    <message>
        <source>Sort suit on</source>
        <translation>Kleur sorteren op</translation>
    </message>
    <message>
        <source>Show Hand</source>
        <translation>Hand tonen</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Click columm header to sort.</source>
        <translation>Klik op een kolomkop om te sorteren.</translation>
    </message>
</context>
<context>
    <name>vm::TPrintAllForm</name>
    <message>
        <source>Print Display Options</source>
        <translation>Weergaveopties</translation>
    </message>
    <message>
        <source>Info and results</source>
        <translation>Info en resultaten</translation>
    </message>
    <message>
        <source>4 Color suit symbols</source>
        <translation>Kleursymbolen in 4 kleuren</translation>
    </message>
    <message>
        <source>Show HCP</source>
        <translation>HCP tonen</translation>
    </message>
    <message>
        <source>Show DD results</source>
        <translation>DD-resultaten tonen</translation>
    </message>
    <message>
        <source>What Hands</source>
        <translation>Welke handen</translation>
    </message>
    <message>
        <source>What Deals</source>
        <translation>Welke spellen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>View Hands</source>
        <translation>Handen bekijken</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Noord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Oost</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Zuid</translation>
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
        <translation>Volgende 25</translation>
    </message>
    <message>
        <source>All Deals</source>
        <translation>Alle spellen</translation>
    </message>
    <message>
        <source>Copying is not implemented</source>
        <translation>Kopiëren is niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>vm::TRestrictForm</name>
    <message>
        <source>Define Hand Patterns</source>
        <translation>Handpatronen vastleggen</translation>
    </message>
    <message>
        <source>Hand Definition Library</source>
        <translation>Bibliotheek handdefinities</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Bewaren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>All 13 cards must be dealt</source>
        <translation>Alle 13 kaarten moeten gegeven worden</translation>
    </message>
    <message>
        <source>Clear all cards</source>
        <translation>Kaarten wissen</translation>
    </message>
    <message>
        <source>Use Patterns</source>
        <translation>Met patronen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Use Cards</source>
        <translation>Met kaarten</translation>
    </message>
    <message>
        <source>Erase All Patterns</source>
        <translation>Patronen wissen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Next 5</source>
        <translation>Volgende 5</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Prior 5</source>
        <translation>Vorige 5</translation>
    </message>
    <message>
        <source>Prior</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Pattern # %1 of %2</source>
        <translation>Patroon %1 van %2</translation>
    </message>
</context>
<context>
    <name>vm::TVMMainUnit</name>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Read deals from bridge file</source>
        <translation>Spellen lezen uit bridgebestand</translation>
    </message>
    <message>
        <source>Save deals to bridge file</source>
        <translation>Spellen bewaren in bridgebestand</translation>
    </message>
    <message>
        <source>Save deals to CSV</source>
        <translation>Spellen bewaren als CSV</translation>
    </message>
    <message>
        <source>Print output</source>
        <translation>Uitvoer afdrukken</translation>
    </message>
    <message>
        <source>Save output to CSV file</source>
        <translation>Uitvoer bewaren als CSV-bestand</translation>
    </message>
    <message>
        <source>Preview Deals</source>
        <translation>Spellen bekijken</translation>
    </message>
    <message>
        <source>View/Print Deals</source>
        <translation>Spellen tonen/afdrukken</translation>
    </message>
    <message>
        <source>Brute Force</source>
        <translation>Brute force</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinees</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engels</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Duits</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiaans</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Zweeds</translation>
    </message>
    <message>
        <source>Total Point Adjustments</source>
        <translation>Correcties totaalpunten</translation>
    </message>
    <message>
        <source>Project files</source>
        <translation>Projectbestanden</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lezen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Bewaren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Handleiding</translation>
    </message>
    <message>
        <source>About Vellomar</source>
        <translation>Over Vellomar</translation>
    </message>
    <message>
        <source>Opening Leads</source>
        <translation>Uitkomsten</translation>
    </message>
    <message>
        <source>Bidding Decisions</source>
        <translation>Biedbeslissingen</translation>
    </message>
    <message>
        <source>Double-dummy results by DDS, the solver of Bo Haglund and Soren Hein</source>
        <translation>Double-dummyresultaten door DDS, de solver van Bo Haglund en Soren Hein</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spel</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Gever</translation>
    </message>
    <message>
        <source>Vul</source>
        <translation>Kwb.</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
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
        <translation>Par-score</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>N-S</source>
        <translation>N-Z</translation>
    </message>
    <message>
        <source>E-W</source>
        <translation>O-W</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Allen</translation>
    </message>
    <message>
        <source>The deals of %1 cannot be read:</source>
        <extracomment>%1 is the file name of a deal database.</extracomment>
        <translation>De spellen van %1 kunnen niet worden gelezen:</translation>
    </message>
    <message>
        <source>These deals cannot be read and are not shown:</source>
        <translation>Deze spellen kunnen niet worden gelezen en worden niet getoond:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>After a list of deal numbers; %1 counts the deals not listed.</extracomment>
        <translation>en nog %1</translation>
    </message>
    <message>
        <source>Spreadsheet Files</source>
        <extracomment>The file type of the save dialogs of the CSV commands (*.csv).</extracomment>
        <translation>Spreadsheetbestanden</translation>
    </message>
</context>
<context>
    <name>vm::UserGuideWindow</name>
    <message>
        <source>Vellomar - User Guide</source>
        <translation>Vellomar - Handleiding</translation>
    </message>
</context>
</TS>
