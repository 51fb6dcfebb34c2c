<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>bridgeconst</name>
    <message>
        <source>Tricks</source>
        <translation>Stick</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>E</source>
        <translation>Ö</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>W</source>
        <translation>V</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Öst</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Syd</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Väst</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Klöver</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Ruter</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Hjärter</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Spader</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>N-S</source>
        <translation>N-S</translation>
    </message>
    <message>
        <source>E-W</source>
        <translation>Ö-V</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Alla</translation>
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
        <translation>% hemgånget</translation>
    </message>
    <message>
        <source>N-S Ave. Score</source>
        <translation>N-S snittpoäng</translation>
    </message>
    <message>
        <source>IMPs vs. XX</source>
        <translation>IMP mot XX</translation>
    </message>
    <message>
        <source>IMPs vs. Par</source>
        <translation>IMP mot par</translation>
    </message>
    <message>
        <source>Deals</source>
        <translation>Givar</translation>
    </message>
    <message>
        <source>Ave. Score</source>
        <translation>Snittpoäng</translation>
    </message>
    <message>
        <source>IMPs Vs. Par</source>
        <translation>IMP mot par</translation>
    </message>
    <message>
        <source>Append to the end of this file: </source>
        <translation>Lägg till i slutet av denna fil: </translation>
    </message>
    <message>
        <source>Deal(s) appended to file</source>
        <translation>Giv(ar) tillagda i filen</translation>
    </message>
    <message>
        <source>Only .sql or .pbn file types are allowed</source>
        <translation>Endast filtyperna .sql och .pbn är tillåtna</translation>
    </message>
    <message>
        <source>PBN file written</source>
        <translation>PBN-filen skriven</translation>
    </message>
    <message>
        <source>Replace this existing file</source>
        <translation>Ersätt denna befintliga fil</translation>
    </message>
    <message>
        <source>Calculation terminated</source>
        <translation>Beräkningen avbröts</translation>
    </message>
    <message>
        <source>Deal error</source>
        <translation>Fel i given</translation>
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
        <translation>Måste vara &lt;= antalet givar i PBN-filen.... </translation>
    </message>
    <message>
        <source>Create Deals</source>
        <translation>Skapa givar</translation>
    </message>
    <message>
        <source>Opening Leads</source>
        <translation>Utspel</translation>
    </message>
    <message>
        <source>Bidding Decisions</source>
        <translation>Budbeslut</translation>
    </message>
    <message>
        <source>Totally Random</source>
        <translation>Helt slumpvis</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Mönster</translation>
    </message>
    <message>
        <source>Rule of 20</source>
        <translation>20-regeln</translation>
    </message>
    <message>
        <source>Rule of 22</source>
        <translation>22-regeln</translation>
    </message>
    <message>
        <source>Ex</source>
        <extracomment>Short for &quot;Excluded&quot; before a pattern the hand must not match.</extracomment>
        <translation>Exkl.</translation>
    </message>
    <message>
        <source>Must be at least 1 deal</source>
        <translation>Minst 1 giv</translation>
    </message>
    <message>
        <source>%s must have exactly 13 cards.</source>
        <translation>%s måste ha exakt 13 kort.</translation>
    </message>
    <message>
        <source>Make sure the contract is correct then click &quot;Create Deals&quot;</source>
        <translation>Kontrollera att kontraktet stämmer och klicka sedan på &quot;Skapa givar&quot;</translation>
    </message>
    <message>
        <source>South can not use patterns when testing opening leads.</source>
        <translation>Syd kan inte använda mönster när utspel testas.</translation>
    </message>
    <message>
        <source>After XXX million hands no deal was found to match your patterns. You can always terminate processing by hitting &lt;Esc&gt;. Continue searching? </source>
        <translation>Efter XXX miljoner händer hittades ingen giv som passar dina mönster. Du kan alltid avbryta med &lt;Esc&gt;. Fortsätta söka? </translation>
    </message>
    <message>
        <source>Processing terminated</source>
        <translation>Bearbetningen avbröts</translation>
    </message>
    <message>
        <source>From %.0n deals</source>
        <translation>Av %.0n givar</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvens</translation>
    </message>
    <message>
        <source>Total time: %.2n seconds</source>
        <translation>Total tid: %.2n sekunder</translation>
    </message>
    <message>
        <source>Results per minute: %.0n </source>
        <translation>Resultat per minut: %.0n </translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not a whole number</source>
        <translation>&quot;%s&quot; är inte ett heltal</translation>
    </message>
    <message>
        <source>B Contract must be higher than A Contract</source>
        <translation>Kontrakt B måste vara högre än kontrakt A</translation>
    </message>
    <message>
        <source>B Contract level must be higher than 1</source>
        <translation>Nivån på kontrakt B måste vara högre än 1</translation>
    </message>
    <message>
        <source>Storing data</source>
        <translation>Sparar data</translation>
    </message>
    <message>
        <source>Calculating DD Results</source>
        <translation>Beräknar DD-resultat</translation>
    </message>
    <message>
        <source>DD calculations terminated</source>
        <translation>DD-beräkningarna avbröts</translation>
    </message>
    <message>
        <source>Alert: North&apos;s total points based on %s as trump, not %s</source>
        <translation>Obs: Nords totalpoäng bygger på %s som trumf, inte %s</translation>
    </message>
    <message>
        <source>IMPs vs.</source>
        <translation>IMP mot</translation>
    </message>
    <message>
        <source>if -2</source>
        <translation>vid -2</translation>
    </message>
    <message>
        <source>Trump</source>
        <translation>Trumf</translation>
    </message>
    <message>
        <source>Blast to</source>
        <translation>Direkt till</translation>
    </message>
    <message>
        <source>Use RKC</source>
        <translation>Använd RKC</translation>
    </message>
    <message>
        <source>Total Points</source>
        <translation>Totalpoäng</translation>
    </message>
    <message>
        <source>Adjusted Total Points</source>
        <translation>Justerade totalpoäng</translation>
    </message>
    <message>
        <source>Cover Cards</source>
        <translation>Täckkort</translation>
    </message>
    <message>
        <source>LTC</source>
        <translation>LTC</translation>
    </message>
    <message>
        <source>Calculate Total Points</source>
        <translation>Beräkna totalpoäng</translation>
    </message>
    <message>
        <source>Calculating values</source>
        <translation>Beräknar värden</translation>
    </message>
    <message>
        <source>North&apos;s %s range from %.0n to %.0n</source>
        <translation>Nords %s sträcker sig från %.0n till %.0n</translation>
    </message>
    <message>
        <source>North&apos;s %s range from %.1n to %.1n</source>
        <translation>Nords %s sträcker sig från %.1n till %.1n</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invit</translation>
    </message>
    <message>
        <source>Down 2+</source>
        <translation>2+ straff</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Summa</translation>
    </message>
    <message>
        <source>South&apos;s Exact Total Points</source>
        <translation>Syds exakta totalpoäng</translation>
    </message>
    <message>
        <source>North&apos;s Optimum Accept Value = x.x</source>
        <translation>Nords optimala accepteringsvärde = x.x</translation>
    </message>
    <message>
        <source>or &lt;</source>
        <translation>eller &lt;</translation>
    </message>
    <message>
        <source>+</source>
        <extracomment>After a point value: that value or more.</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <source>Illegal value</source>
        <translation>Ogiltigt värde</translation>
    </message>
    <message>
        <source>North&apos;s Total Points</source>
        <translation>Nords totalpoäng</translation>
    </message>
    <message>
        <source>North&apos;s Adjusted Total Points</source>
        <translation>Nords justerade totalpoäng</translation>
    </message>
    <message>
        <source>North&apos;s Cover Cards</source>
        <translation>Nords täckkort</translation>
    </message>
    <message>
        <source>North&apos;s LTC</source>
        <translation>Nords LTC</translation>
    </message>
    <message>
        <source>Accept %s</source>
        <extracomment>Over the accept values: %s is the contract North bids when he accepts.</extracomment>
        <translation>Acceptera %s</translation>
    </message>
    <message>
        <source>pattern set to totally random</source>
        <translation>mönstret satt till helt slumpvis</translation>
    </message>
    <message>
        <source>Both these file created:</source>
        <translation>Båda dessa filer skapades:</translation>
    </message>
    <message>
        <source>%1 deals read from %2</source>
        <translation>%1 givar lästa från %2</translation>
    </message>
    <message>
        <source>Close CVS file</source>
        <translation>Stäng CSV-filen</translation>
    </message>
    <message>
        <source>The file can not be written. Is it open in another program?</source>
        <translation>Filen kan inte skrivas. Är den öppen i ett annat program?</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Valör</translation>
    </message>
    <message>
        <source>All 4</source>
        <translation>Alla 4</translation>
    </message>
    <message>
        <source>Seq.</source>
        <extracomment>Short for &quot;Sequence&quot; (suit sorting order).</extracomment>
        <translation>Följd</translation>
    </message>
    <message>
        <source>HCP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>TPs</source>
        <extracomment>Short for &quot;Total Points&quot;.</extracomment>
        <translation>TP</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Fördelning</translation>
    </message>
    <message>
        <source>Long Points - NT</source>
        <translation>Längdpoäng - NT</translation>
    </message>
    <message>
        <source>Long Points - Suit</source>
        <translation>Längdpoäng - färg</translation>
    </message>
    <message>
        <source>Short Suit Points</source>
        <translation>Kortfärgspoäng</translation>
    </message>
    <message>
        <source>Honor adjustments - NT</source>
        <translation>Honnörsjusteringar - NT</translation>
    </message>
    <message>
        <source>Honor adjustments - Suit</source>
        <translation>Honnörsjusteringar - färg</translation>
    </message>
    <message>
        <source>Honor adjustments - Other</source>
        <translation>Honnörsjusteringar - övriga</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Leads</source>
        <translation>Utspel</translation>
    </message>
    <message>
        <source>Set %</source>
        <translation>Straff %</translation>
    </message>
    <message>
        <source>Results after %.0n deals</source>
        <translation>Resultat efter %.0n givar</translation>
    </message>
    <message>
        <source>Expected IMPS Won: Contract A  vs. Contract B</source>
        <extracomment>&quot;Contract A&quot; and &quot;Contract B&quot; stay as they are: the two contracts replace them.</extracomment>
        <translation>Förväntad IMP-vinst: Contract A  mot Contract B</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Styrka</translation>
    </message>
    <message>
        <source>Long Suit</source>
        <translation>Långfärg</translation>
    </message>
    <message>
        <source>Short Suit</source>
        <translation>Kortfärg</translation>
    </message>
    <message>
        <source>Average IMPs</source>
        <translation>Snitt IMP</translation>
    </message>
    <message>
        <source>Average Score</source>
        <translation>Snittpoäng</translation>
    </message>
    <message>
        <source>Total Deals</source>
        <translation>Givar totalt</translation>
    </message>
    <message>
        <source>Too few cards dealt to %s, pattern %d</source>
        <translation>För få kort givna till %s, mönster %d</translation>
    </message>
    <message>
        <source>Too many cards dealt to %s, pattern %d</source>
        <translation>För många kort givna till %s, mönster %d</translation>
    </message>
    <message>
        <source>Too few %s dealt</source>
        <translation>För få %s givna</translation>
    </message>
    <message>
        <source>Too many %s dealt</source>
        <translation>För många %s givna</translation>
    </message>
    <message>
        <source>%s can not be dealt to both %s and %s.</source>
        <translation>%s kan inte ges till både %s och %s.</translation>
    </message>
    <message>
        <source>Same card dealt to two hands</source>
        <translation>Samma kort givet till två händer</translation>
    </message>
    <message>
        <source>is an Illegal Card</source>
        <translation>är ett ogiltigt kort</translation>
    </message>
    <message>
        <source>Illegal range</source>
        <translation>Ogiltigt intervall</translation>
    </message>
    <message>
        <source>Values must be between nnn and mmm</source>
        <translation>Värdena måste ligga mellan nnn och mmm</translation>
    </message>
    <message>
        <source>Invalid Honor requirement</source>
        <translation>Ogiltigt honnörskrav</translation>
    </message>
    <message>
        <source>Invalid combined HCP</source>
        <translation>Ogiltiga kombinerade HP</translation>
    </message>
    <message>
        <source>Only 13 cards allowed per suit!</source>
        <translation>Högst 13 kort per färg!</translation>
    </message>
    <message>
        <source>If one pattern defines an invitational contract, all patterns for that hand must.</source>
        <translation>Om ett mönster anger ett inviteringskontrakt måste alla mönster för den handen göra det.</translation>
    </message>
    <message>
        <source>Declarer must be North or South</source>
        <translation>Spelföraren måste vara Nord eller Syd</translation>
    </message>
    <message>
        <source>Every definition must have at least one Included pattern</source>
        <translation>Varje definition måste ha minst ett inkluderat mönster</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Translated by</source>
        <translation>Översatt av</translation>
    </message>
    <message>
        <source>(the deal has no cards)</source>
        <extracomment>Stands for the cards of a deal whose deal text is empty.</extracomment>
        <translation>(given har inga kort)</translation>
    </message>
    <message>
        <source>%1 more deals with errors were left without a table</source>
        <extracomment>%1 is a count of deals.</extracomment>
        <translation>%1 givar till med fel lämnades utan DD-tabell</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>Ends a message that shows the first few of many problems; %1 counts the rest.</extracomment>
        <translation>och %1 till</translation>
    </message>
    <message>
        <source>Stopping: the deals being solved are finished first</source>
        <translation>Avbryter: pågående givar löses klart först</translation>
    </message>
    <message>
        <source>%d of %d deals have no double-dummy results and are left out</source>
        <extracomment>The two %d: deals without results, deals read.</extracomment>
        <translation>%d av %d givar saknar DD-resultat och utelämnas</translation>
    </message>
    <message>
        <source>No figures: Esc stopped their calculation before the last deal.</source>
        <translation>Inga siffror: Esc avbröt beräkningen före den sista given.</translation>
    </message>
    <message>
        <source>%2 is given to both %3 and %4.</source>
        <translation>%2 är givet till både %3 och %4.</translation>
    </message>
    <message>
        <source>Cards are typed as A K Q J T 9 8 7 6 5 4 3 2: the ten is T.</source>
        <translation>Kort skrivs som A K Q J T 9 8 7 6 5 4 3 2: tian är T.</translation>
    </message>
    <message>
        <source>%1: %2
A range is typed as a-b, a+ or a, for example 12-14, 12+ or 12.</source>
        <translation>%1: %2
Ett intervall skrivs som a-b, a+ eller a, till exempel 12-14, 12+ eller 12.</translation>
    </message>
    <message>
        <source>%3: %4</source>
        <translation>%3: %4</translation>
    </message>
    <message>
        <source>%1 cards were typed; the suit keeps its cards.</source>
        <translation>%1 kort skrevs; färgen behåller sina kort.</translation>
    </message>
    <message>
        <source>%1 deals read from %2, analysed under Bidding Decisions</source>
        <extracomment>Shown when a file is read while Opening Leads is shown; the window then shows Bidding Decisions.</extracomment>
        <translation>%1 givar lästa från %2, analyserade under Budbeslut</translation>
    </message>
    <message>
        <source>The low end nnn is above the high end mmm</source>
        <translation>Den nedre gränsen nnn ligger över den övre gränsen mmm</translation>
    </message>
    <message>
        <source>The SQL file of the same name beside this file cannot be replaced (it is read-only). The deals are read into the work database; save them to another file to keep the results:</source>
        <extracomment>Followed on the next line by the name of the SQL file.</extracomment>
        <translation>SQL-filen med samma namn bredvid denna fil kan inte ersättas (den är skrivskyddad). Givarna läses in i arbetsdatabasen; spara dem i en annan fil för att behålla resultaten:</translation>
    </message>
    <message>
        <source>These values of the options file %1 cannot be used; the default is taken for each:</source>
        <extracomment>%1 is the options file; a list of its values that cannot be used follows.</extracomment>
        <translation>Dessa värden i alternativfilen %1 kan inte användas; standardvärdet tas för vart och ett:</translation>
    </message>
    <message>
        <source>These values of the project file %1 cannot be used; each setting they stand for stays as it was:</source>
        <extracomment>%1 is the project file; a list of its values that cannot be used follows.</extracomment>
        <translation>Dessa värden i projektfilen %1 kan inte användas; varje inställning de står för förblir som den var:</translation>
    </message>
    <message>
        <source>[%1] %2 = %3: accepted is %4</source>
        <extracomment>One value of a settings file: %1 its section, %2 its key, %3 the value, %4 what the key accepts.</extracomment>
        <translation>[%1] %2 = %3: tillåtet är %4</translation>
    </message>
    <message>
        <source>[%1] %2 is missing</source>
        <extracomment>%1 a section of a settings file, %2 a key it lacks.</extracomment>
        <translation>[%1] %2 saknas</translation>
    </message>
    <message>
        <source>[%1] is not in the file</source>
        <extracomment>%1 a section of a settings file.</extracomment>
        <translation>[%1] finns inte i filen</translation>
    </message>
    <message>
        <source>The file %1 holds no project of Vellomar; nothing was changed.</source>
        <translation>Filen %1 innehåller inget projekt för Vellomar; ingenting ändrades.</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <extracomment>What a setting accepts; %1 and %2 are numbers.</extracomment>
        <translation>ett heltal från %1 till %2</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>ett heltal</translation>
    </message>
    <message>
        <source>four whole numbers separated by commas (left, top, right, bottom)</source>
        <translation>fyra heltal åtskilda med kommatecken (vänster, topp, höger, botten)</translation>
    </message>
    <message>
        <source>40 whole numbers from %1 to %2, separated by commas</source>
        <translation>40 heltal från %1 till %2, åtskilda med kommatecken</translation>
    </message>
    <message>
        <source>a contract such as 4SN: a level from %1 to 7, a strain C, D, H, S or N, a declarer N, E, S or W, then X or XX when doubled or redoubled</source>
        <extracomment>The letters C, D, H, S, N, E, W and X are those of the file and stay as they are; %1 is the lowest level.</extracomment>
        <translation>ett kontrakt som 4SN: en nivå från %1 till 7, en färg C, D, H, S eller N, en spelförare N, E, S eller W, sedan X eller XX om dubblat eller redubblat</translation>
    </message>
    <message>
        <source>a contract declared by East such as 4SE: a level from 1 to 7, a strain C, D, H, S or N, the declarer E, then X or XX when doubled or redoubled</source>
        <extracomment>The letters C, D, H, S, N, E and X are those of the file and stay as they are.</extracomment>
        <translation>ett kontrakt spelat av Öst som 4SE: en nivå från 1 till 7, en färg C, D, H, S eller N, spelföraren E, sedan X eller XX om dubblat eller redubblat</translation>
    </message>
    <message>
        <source>a pattern of 48 fields separated by commas</source>
        <translation>ett mönster med 48 fält åtskilda med kommatecken</translation>
    </message>
    <message>
        <source>a range within %1 to %2, written a-b, a+ or a</source>
        <translation>ett intervall inom %1 till %2, skrivet a-b, a+ eller a</translation>
    </message>
    <message>
        <source>- or two digits cn: at least c of the n highest cards, c from 1 to n, n at most 5</source>
        <translation>- eller två siffror cn: minst c av de n högsta korten, c från 1 till n, n högst 5</translation>
    </message>
    <message>
        <source>rank letters 2 to 9, T, J, Q, K and A, each once</source>
        <extracomment>The rank letters T, J, Q, K and A are those of the file and stay as they are.</extracomment>
        <translation>valörbokstäver 2 till 9, T, J, Q, K och A, var och en en gång</translation>
    </message>
    <message>
        <source>-, or a or a-b with a at most 20 and b not below a</source>
        <translation>-, eller a eller a-b med a högst 20 och b inte under a</translation>
    </message>
    <message>
        <source>- or a contract such as 4SN</source>
        <translation>- eller ett kontrakt som 4SN</translation>
    </message>
    <message>
        <source>The options file %1 cannot be read: it holds no options of Vellomar. Vellomar starts with its default options.</source>
        <translation>Alternativfilen %1 kan inte läsas: den innehåller inga alternativ för Vellomar. Vellomar startar med sina standardalternativ.</translation>
    </message>
    <message>
        <source>The options file %1 cannot be read: it holds no options of Vellomar. It is kept as %2, and Vellomar starts with its default options.</source>
        <extracomment>%1 is the options file, %2 the copy of it that is kept.</extracomment>
        <translation>Alternativfilen %1 kan inte läsas: den innehåller inga alternativ för Vellomar. Den sparas som %2, och Vellomar startar med sina standardalternativ.</translation>
    </message>
    <message>
        <source>The Game table of this file lacks columns the program keeps (%1); they read as &quot;?&quot;. The file stays as it is: its deals are shown and analysed in a copy; save them to keep the results:</source>
        <extracomment>%1 lists the missing column names, as &quot;Date, South&quot;; followed on the next line by the file&apos;s name.</extracomment>
        <translation>Game-tabellen i denna fil saknar kolumner som programmet använder (%1); de läses som &quot;?&quot;. Filen förblir som den är: dess givar visas och analyseras i en kopia; spara dem för att behålla resultaten:</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written. &quot;Create Deals&quot; keeps its deals there and cannot be used, and the options and the hand definition library are not saved. Bridge files can still be read and analysed where their own folder can be written, and project files read and saved in other folders.</source>
        <extracomment>%1 is the folder where the program keeps its options, pattern library and work database.</extracomment>
        <translation>Det går inte att skriva i datamappen %1. &quot;Skapa givar&quot; lägger givarna där och kan inte användas, och alternativen och biblioteket för handdefinitioner sparas inte. Bridgefiler kan fortfarande läsas och analyseras där det går att skriva i deras egen mapp, och projektfiler läsas och sparas i andra mappar.</translation>
    </message>
    <message>
        <source>&quot;Create Deals&quot; needs the data folder %1 for its deals, and that folder cannot be written.</source>
        <translation>&quot;Skapa givar&quot; behöver datamappen %1 för givarna, och det går inte att skriva i den mappen.</translation>
    </message>
    <message>
        <source>This file cannot be changed (it is read-only). Its deals are shown and analysed in a copy; save them to another file to keep the results:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Den här filen kan inte ändras (den är skrivskyddad). Dess givar visas och analyseras i en kopia; spara dem i en annan fil för att behålla resultaten:</translation>
    </message>
    <message>
        <source>The folder of this file cannot be written (it is read-only). Its deals are read into the work database; save them to another file to keep the results:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Det går inte att skriva i den här filens mapp (den är skrivskyddad). Dess givar läses in i arbetsdatabasen; spara dem i en annan fil för att behålla resultaten:</translation>
    </message>
    <message>
        <source>This file cannot be changed where it is, and the data folder %1, where its deals would otherwise be worked on in a copy, cannot be written either. Copy the file into a folder that can be written to read it:</source>
        <extracomment>%1 is the data folder; followed on the next line by the file&apos;s name.</extracomment>
        <translation>Den här filen kan inte ändras där den ligger, och det går inte heller att skriva i datamappen %1, där dess givar annars bearbetas i en kopia. Kopiera filen till en mapp där det går att skriva för att läsa den:</translation>
    </message>
    <message>
        <source>The file was not written and stays as it was:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Filen skrevs inte och förblir som den var:</translation>
    </message>
    <message>
        <source>The file holds only the deals written before the stop:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Filen innehåller bara de givar som skrevs före avbrottet:</translation>
    </message>
    <message>
        <source>Reading stopped: nothing of this file was read, the deals open before stay open:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Läsningen avbröts: inget av den här filen lästes, de givar som var öppna förblir öppna:</translation>
    </message>
    <message>
        <source>This file stores its text in UTF-16; the program keeps its deal files in UTF-8. The file stays as it is: its deals are shown and analysed in a copy; save them to keep the results:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Denna fil lagrar sin text i UTF-16; programmet håller sina givfiler i UTF-8. Filen förblir som den är: dess givar visas och analyseras i en kopia; spara dem för att behålla resultaten:</translation>
    </message>
    <message>
        <source>The file %1 is locked: another program, or another copy of this one, is writing it. The double-dummy tables just solved for %2 deals are kept. Store them now? Answer Yes once the other program has finished, No to give them up.</source>
        <extracomment>A Yes/No question. %1 is the file&apos;s full name, %2 a count of deals.</extracomment>
        <translation>Filen %1 är låst: ett annat program, eller en annan kopia av detta, skriver i den. De nyss lösta double dummy-tabellerna för %2 givar behålls. Spara dem nu? Svara Ja när det andra programmet är klart, Nej för att ge upp dem.</translation>
    </message>
    <message>
        <source>The double-dummy tables solved for %2 deals were not stored: the file %1 is locked. The next pass solves them again.</source>
        <extracomment>%1 is the file&apos;s full name, %2 a count of deals.</extracomment>
        <translation>De lösta double dummy-tabellerna för %2 givar sparades inte: filen %1 är låst. Nästa genomgång löser dem igen.</translation>
    </message>
    <message>
        <source>The file %1 is locked: another program, or another copy of this one, is writing it. Try again when it has finished.</source>
        <extracomment>%1 names the file.</extracomment>
        <translation>Filen %1 är låst: ett annat program, eller en annan kopia av detta, skriver i den. Försök igen när det är klart.</translation>
    </message>
    <message>
        <source>Database error in %1:</source>
        <extracomment>%1 names the file; the database&apos;s own reason, in English, follows on the next line.</extracomment>
        <translation>Databasfel i %1:</translation>
    </message>
    <message>
        <source>Deals can be appended to SQL files only:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Givar kan bara läggas till i SQL-filer:</translation>
    </message>
    <message>
        <source>A file cannot be appended to itself:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>En fil kan inte läggas till i sig själv:</translation>
    </message>
    <message>
        <source>The deals cannot be saved over the database that is open:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Givarna kan inte sparas över databasen som är öppen:</translation>
    </message>
    <message>
        <source>File not found:  %1</source>
        <extracomment>%1 names the file.</extracomment>
        <translation>Filen hittades inte:  %1</translation>
    </message>
    <message>
        <source>The deal database %1 cannot be created</source>
        <extracomment>%1 names the file; the reason of the database or the system follows on the next line.</extracomment>
        <translation>Givdatabasen %1 kan inte skapas</translation>
    </message>
    <message>
        <source>The deal database %1 cannot be opened</source>
        <extracomment>%1 names the file; the reason of the database or the system follows on the next line.</extracomment>
        <translation>Givdatabasen %1 kan inte öppnas</translation>
    </message>
    <message>
        <source>The deal database %1 cannot be replaced</source>
        <extracomment>%1 names the file; the reason of the system follows on the next line.</extracomment>
        <translation>Givdatabasen %1 kan inte ersättas</translation>
    </message>
    <message>
        <source>The deal database %1 cannot be brought up to date</source>
        <extracomment>%1 names the file; the reason of the database follows on the next line.</extracomment>
        <translation>Givdatabasen %1 kan inte uppdateras</translation>
    </message>
    <message>
        <source>The deal database %1 cannot be brought up to date (%2). Its deals are read as they are, for reading only.</source>
        <extracomment>%1 names the file, %2 is the database&apos;s reason in English (most often a full disk).</extracomment>
        <translation>Givdatabasen %1 kan inte uppdateras (%2). Dess givar läses som de är, endast för läsning.</translation>
    </message>
    <message>
        <source>The file %1 is not a deal database</source>
        <extracomment>%1 names the file; why follows on the next line.</extracomment>
        <translation>Filen %1 är ingen givdatabas</translation>
    </message>
    <message>
        <source>The file %1 is damaged</source>
        <extracomment>%1 names the file; the database&apos;s findings follow on the next line.</extracomment>
        <translation>Filen %1 är skadad</translation>
    </message>
    <message>
        <source>The file %1 is damaged or not a deal database</source>
        <extracomment>%1 names the file; the reason of the database follows on the next line.</extracomment>
        <translation>Filen %1 är skadad eller ingen givdatabas</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <extracomment>Why a file is not a deal database; follows &quot;The file ... is not a deal database:&quot; on a line of its own.</extracomment>
        <translation>den kan inte läsas</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <extracomment>Why a file is not a deal database; follows &quot;The file ... is not a deal database:&quot; on a line of its own.</extracomment>
        <translation>filen är tom</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <extracomment>Why a file is not a deal database; follows &quot;The file ... is not a deal database:&quot; on a line of its own.</extracomment>
        <translation>den är ingen SQLite-databas</translation>
    </message>
    <message>
        <source>PBN Bridge File</source>
        <extracomment>A file type of the save dialog (*.pbn).</extracomment>
        <translation>PBN-bridgefil</translation>
    </message>
    <message>
        <source>SQL Bridge File</source>
        <extracomment>A file type of the save dialog (*.sql).</extracomment>
        <translation>SQL-bridgefil</translation>
    </message>
    <message>
        <source>Bridge File</source>
        <extracomment>The file type of the open dialog of &quot;Read deals from bridge file&quot; (PBN, LIN and SQL files).</extracomment>
        <translation>Bridgefil</translation>
    </message>
    <message>
        <source>Initialization file</source>
        <extracomment>The file type of the open dialog of the project files&apos; &quot;Read&quot; (*.ini).</extracomment>
        <translation>Initieringsfil</translation>
    </message>
    <message>
        <source>Initialization File</source>
        <extracomment>The file type of the save dialog of the project files&apos; &quot;Save&quot; (*.ini).</extracomment>
        <translation>Initieringsfil</translation>
    </message>
    <message>
        <source>Closing: the deals being solved are finished first</source>
        <extracomment>Shown when the window is closed while deals are solved; it closes once they are.</extracomment>
        <translation>Stänger: pågående givar löses klart först</translation>
    </message>
    <message>
        <source>The file was written in full before the stop:</source>
        <extracomment>Followed on the next line by the file&apos;s name: an SQL file, written whole although Esc was pressed.</extracomment>
        <translation>Filen skrevs färdigt före avbrottet:</translation>
    </message>
    <message>
        <source>a whole number of at least %1</source>
        <extracomment>What a setting accepts; %1 is a number.</extracomment>
        <translation>ett heltal som är minst %1</translation>
    </message>
    <message>
        <source>one of %1, the languages the Language menu offers</source>
        <extracomment>What the Language setting accepts; %1 is a list of numbers such as &quot;0, 4, 5&quot;.</extracomment>
        <translation>ett av %1, de språk som menyn Språk erbjuder</translation>
    </message>
    <message>
        <source>The name &quot;%s&quot; cannot be used: it stands for a hand without a definition, and a hand of that name would lose its patterns at the next start.</source>
        <translation>Namnet &quot;%s&quot; kan inte användas: det står för en hand utan definition, och en hand med det namnet skulle förlora sina mönster vid nästa start.</translation>
    </message>
    <message>
        <source>The deals cannot be appended to this file: too few deal numbers are left after its highest one:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Givarna kan inte läggas till i den här filen: efter dess högsta givnummer finns för få nummer kvar:</translation>
    </message>
    <message>
        <source>This file was not made by this program: its tables are laid out otherwise. The file stays as it is: its deals are shown and analysed in a copy; save them to keep the results:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Denna fil har inte skapats av det här programmet: dess tabeller är uppbyggda på ett annat sätt. Filen förblir som den är: dess givar visas och analyseras i en kopia; spara dem för att behålla resultaten:</translation>
    </message>
    <message>
        <source>The deals of this file are shown as it holds them, and the file stays as it is. They cannot be analysed: the program works on them in a copy in the data folder %1, which cannot be written. To analyse them, save them as an SQL file into a folder that can be written, and read that file:</source>
        <extracomment>%1 is the data folder; followed on the next line by the file&apos;s name.</extracomment>
        <translation>Filens givar visas så som filen innehåller dem, och filen förblir som den är. De kan inte analyseras: programmet bearbetar dem i en kopia i datamappen %1, där det inte går att skriva. Spara dem som en SQL-fil i en mapp där det går att skriva och läs den filen för att analysera dem:</translation>
    </message>
    <message>
        <source>This file was made elsewhere and stays as it is: the program reads its deals only in a copy in the data folder %1, which cannot be written. Make the data folder writable to read the file:</source>
        <extracomment>%1 is the data folder; followed on the next line by the file&apos;s name.</extracomment>
        <translation>Denna fil har skapats någon annanstans och förblir som den är: programmet läser dess givar bara i en kopia i datamappen %1, där det inte går att skriva. Gör datamappen skrivbar för att läsa filen:</translation>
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
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Made exactly</source>
        <translation>Exakt</translation>
    </message>
    <message>
        <source>Made at least</source>
        <translation>Minst</translation>
    </message>
    <message>
        <source>Compare Bids</source>
        <translation>Jämför bud</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invit</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>RKC Slam Try</source>
        <translation>RKC-slamförsök</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Öst</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Syd</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Väst</translation>
    </message>
    <message>
        <source>Declarer</source>
        <translation>Spelförare</translation>
    </message>
    <message>
        <source>Keys needed for slam</source>
        <translation>Nyckelkort som behövs för slam</translation>
    </message>
    <message>
        <source>Trump Q needed for slam</source>
        <translation>Trumfdam behövs för slam</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>South&apos;s Exact Total Points</source>
        <translation>Syds exakta totalpoäng</translation>
    </message>
    <message>
        <source>Table data</source>
        <translation>Tabelldata</translation>
    </message>
    <message>
        <source>Average IMPs</source>
        <translation>Snitt IMP</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Snittpoäng</translation>
    </message>
    <message>
        <source>Pct. made</source>
        <translation>Proc. hemgånget</translation>
    </message>
    <message>
        <source>Total deals</source>
        <translation>Givar totalt</translation>
    </message>
    <message>
        <source>All IMPs</source>
        <translation>Alla IMP</translation>
    </message>
    <message>
        <source>Game try</source>
        <translation>Utgångsförsök</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Styrka</translation>
    </message>
    <message>
        <source>Long Suit</source>
        <translation>Långfärg</translation>
    </message>
    <message>
        <source>Short Suit</source>
        <translation>Kortfärg</translation>
    </message>
    <message>
        <source>Cover Cards</source>
        <translation>Täckkort</translation>
    </message>
    <message>
        <source>LTC</source>
        <translation>LTC</translation>
    </message>
    <message>
        <source>Total Points</source>
        <translation>Totalpoäng</translation>
    </message>
    <message>
        <source>X if -2</source>
        <translation>X vid -2</translation>
    </message>
</context>
<context>
    <name>vm::LeadGrid</name>
    <message>
        <source>Lead</source>
        <translation>Utspel</translation>
    </message>
    <message>
        <source>Pct</source>
        <translation>Proc.</translation>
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
        <translation>Resultat</translation>
    </message>
</context>
<context>
    <name>vm::RunOptionsPanel</name>
    <message>
        <source>Vulnerability</source>
        <translation>Zon</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>N-S</source>
        <translation>N-S</translation>
    </message>
    <message>
        <source>E-W</source>
        <translation>Ö-V</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Giv</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Öst</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Syd</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Väst</translation>
    </message>
    <message>
        <source>Number of deals</source>
        <translation>Antal givar</translation>
    </message>
    <message>
        <source>Create Deals</source>
        <translation>Skapa givar</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analysera</translation>
    </message>
    <message>
        <source>Clear all hands</source>
        <translation>Rensa alla händer</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donera</translation>
    </message>
    <message>
        <source>Filtered from</source>
        <translation>Filtrerat ur</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>Total tid</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Speltid</translation>
    </message>
</context>
<context>
    <name>vm::SheetPrint</name>
    <message>
        <source>Page %1</source>
        <translation>Sida %1</translation>
    </message>
    <message>
        <source>The printer cannot be used.</source>
        <translation>Skrivaren kan inte användas.</translation>
    </message>
    <message>
        <source>The pages could not be printed.</source>
        <translation>Sidorna kunde inte skrivas ut.</translation>
    </message>
</context>
<context>
    <name>vm::TAbout</name>
    <message>
        <source>About Vellomar</source>
        <translation>Om Vellomar</translation>
    </message>
    <message>
        <source>by the Vellomar team</source>
        <translation>av Vellomar-teamet</translation>
    </message>
    <message>
        <source>With thanks to Pellaro for help in the development of this program.</source>
        <translation>Tack till Pellaro för hjälpen med utvecklingen av detta program.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Översättningar</translation>
    </message>
</context>
<context>
    <name>vm::TAdjForm</name>
    <message>
        <source>Deduct 1 for an aceless hand</source>
        <translation>Dra av 1 för en hand utan ess</translation>
    </message>
    <message>
        <source>Add 1 for 4 aces</source>
        <translation>Lägg till 1 för 4 ess</translation>
    </message>
    <message>
        <source>Add 1 for 4 10s</source>
        <translation>Lägg till 1 för 4 tior</translation>
    </message>
    <message>
        <source>Add 1 for (Aces + 10s) &gt;= 4</source>
        <translation>Lägg till 1 när (ess + tior) &gt;= 4</translation>
    </message>
    <message>
        <source>Subtract 1 for 4333 shape</source>
        <translation>Dra av 1 för 4333-fördelning</translation>
    </message>
    <message>
        <source>Add 1 for 3 of the 5 honors in each suit that is 4+ long</source>
        <translation>Lägg till 1 för 3 av de 5 honnörerna i varje färg med 4+ kort</translation>
    </message>
    <message>
        <source>Add/Subtract 1 when As+Ts-Qs-Js is  &gt;2 / &lt;-2   (Bergen over/under rated honors)</source>
        <translation>±1 när ess+tior−damer−knektar &gt;2 / &lt;−2  (Bergen)</translation>
    </message>
    <message>
        <source>Total Point Adjustments</source>
        <translation>Justering av totalpoäng</translation>
    </message>
    <message>
        <source>Short Suit Points</source>
        <translation>Kortfärgspoäng</translation>
    </message>
    <message>
        <source>Short  Suit Points only apply to suit contracts.</source>
        <translation>Kortfärgspoäng gäller bara i trumfkontrakt.</translation>
    </message>
    <message>
        <source>Whether Dummy or Declarer Points apply is defined in each pattern.</source>
        <translation>Om träkarls- eller spelförarpoäng gäller anges i varje mönster.</translation>
    </message>
    <message>
        <source>Length Points (LP)</source>
        <translation>Längdpoäng (LP)</translation>
    </message>
    <message>
        <source>One length point for every card over 4 in every suit.</source>
        <translation>En längdpoäng för varje kort över 4 i varje färg.</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Dummy Points with 3 trump</source>
        <translation>Träkarlspoäng med 3 trumf</translation>
    </message>
    <message>
        <source>Dummy Points with 4+ trump</source>
        <translation>Träkarlspoäng med 4+ trumf</translation>
    </message>
    <message>
        <source>Declarer Points</source>
        <translation>Spelförarpoäng</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Renons</translation>
    </message>
    <message>
        <source>Singleton</source>
        <translation>Singelton</translation>
    </message>
    <message>
        <source>Doubleton</source>
        <translation>Dubbelton</translation>
    </message>
    <message>
        <source>Honor adjustments</source>
        <translation>Honnörsjusteringar</translation>
    </message>
    <message>
        <source>Singleton A</source>
        <translation>Singelton A</translation>
    </message>
    <message>
        <source>Singleton K</source>
        <translation>Singelton K</translation>
    </message>
    <message>
        <source>Singleton Q</source>
        <translation>Singelton Q</translation>
    </message>
    <message>
        <source>Singleton J</source>
        <translation>Singelton J</translation>
    </message>
    <message>
        <source>Doubleton AK</source>
        <translation>Dubbelton AK</translation>
    </message>
    <message>
        <source>Doubleton AQ</source>
        <translation>Dubbelton AQ</translation>
    </message>
    <message>
        <source>Doubleton AJ</source>
        <translation>Dubbelton AJ</translation>
    </message>
    <message>
        <source>Doubleton KQ</source>
        <translation>Dubbelton KQ</translation>
    </message>
    <message>
        <source>Doubleton KJ</source>
        <translation>Dubbelton KJ</translation>
    </message>
    <message>
        <source>Doubleton QJ</source>
        <translation>Dubbelton QJ</translation>
    </message>
    <message>
        <source>Doubleton Ax</source>
        <translation>Dubbelton Ax</translation>
    </message>
    <message>
        <source>Doubleton Kx</source>
        <translation>Dubbelton Kx</translation>
    </message>
    <message>
        <source>Doubleton Qx</source>
        <translation>Dubbelton Qx</translation>
    </message>
    <message>
        <source>Doubleton Jx</source>
        <translation>Dubbelton Jx</translation>
    </message>
    <message>
        <source>Other adjustments</source>
        <translation>Övriga justeringar</translation>
    </message>
    <message>
        <source>Total Points include:</source>
        <translation>Totalpoäng omfattar:</translation>
    </message>
    <message>
        <source>These entries are not whole numbers from %1 to %2; every value stays as it was until they are mended:</source>
        <extracomment>%1 and %2 are the lowest and highest value; the entries follow, one per line.</extracomment>
        <translation>Dessa värden är inte heltal från %1 till %2; varje värde förblir som det var tills de har rättats:</translation>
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
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Strain</source>
        <translation>Denomination</translation>
    </message>
    <message>
        <source>Declarer</source>
        <translation>Spelförare</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Dubbelt</translation>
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
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>All IMPs</source>
        <translation>Alla IMP</translation>
    </message>
</context>
<context>
    <name>vm::TPatternLibraryForm</name>
    <message>
        <source>Hand Pattern Library</source>
        <translation>Bibliotek för handdefinitioner</translation>
    </message>
    <message>
        <source>Select hand pattern from Pattern Library</source>
        <translation>Välj handmönster ur biblioteket</translation>
    </message>
    <message>
        <source>Name this hand pattern</source>
        <translation>Namnge detta handmönster</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Pattern not saved</source>
        <translation>Mönstret sparades inte</translation>
    </message>
    <message>
        <source>Select pattern</source>
        <translation>Välj mönster</translation>
    </message>
</context>
<context>
    <name>vm::TPatternPage</name>
    <message>
        <source>Tech mode bid</source>
        <translation>Bud i teknikläge</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>This Pattern should be</source>
        <translation>Detta mönster är</translation>
    </message>
    <message>
        <source>Included</source>
        <translation>Inkluderat</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>Exkluderat</translation>
    </message>
    <message>
        <source>Must meet </source>
        <translation>Måste uppfylla </translation>
    </message>
    <message>
        <source>No set rule</source>
        <translation>Ingen regel</translation>
    </message>
    <message>
        <source>Rule of 20</source>
        <translation>20-regeln</translation>
    </message>
    <message>
        <source>Rule of 22</source>
        <translation>22-regeln</translation>
    </message>
    <message>
        <source>Key Cards</source>
        <translation>Nyckelkort</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>Ess</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>Kungar</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Kontroller</translation>
    </message>
    <message>
        <source>Trump for distribution points</source>
        <translation>Trumf för fördelningspoäng</translation>
    </message>
    <message>
        <source>Distribution Points</source>
        <translation>Fördelningspoäng</translation>
    </message>
    <message>
        <source>Dummy Points</source>
        <translation>Träkarlspoäng</translation>
    </message>
    <message>
        <source>Declarer Points</source>
        <translation>Spelförarpoäng</translation>
    </message>
    <message>
        <source>Suit Requirements</source>
        <translation>Färgkrav</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Top Honors</source>
        <translation>Topphonnörer</translation>
    </message>
    <message>
        <source>Always Deal</source>
        <translation>Ge alltid</translation>
    </message>
    <message>
        <source>Never Deal</source>
        <translation>Ge aldrig</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Värden</translation>
    </message>
    <message>
        <source>Balanced Distribution</source>
        <translation>Jämn fördelning</translation>
    </message>
    <message>
        <source>Balanced Allowances</source>
        <translation>Undantag jämn fördelning</translation>
    </message>
    <message>
        <source>5422 Shape OK</source>
        <translation>5422-fördelning tillåten</translation>
    </message>
    <message>
        <source>Singleton A, K, or Q</source>
        <translation>Singelton A, K eller Q</translation>
    </message>
    <message>
        <source>Allow 6 card minor</source>
        <translation>Tillåt 6-korts lågfärg</translation>
    </message>
    <message>
        <source>Allow 5 card Major</source>
        <translation>Tillåt 5-korts högfärg</translation>
    </message>
    <message>
        <source>Relative Lengths</source>
        <translation>Relativa längder</translation>
    </message>
    <message>
        <source>Combined HCP</source>
        <translation>Kombinerade HP</translation>
    </message>
</context>
<context>
    <name>vm::TPreVueForm</name>
    <message>
        <source>Preview Deals</source>
        <translation>Förhandsgranska givar</translation>
    </message>
    <message>
        <source>Sort suit on</source>
        <translation>Sortera färg på</translation>
    </message>
    <message>
        <source>Show Hand</source>
        <translation>Visa hand</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Click columm header to sort.</source>
        <translation>Klicka på en kolumnrubrik för att sortera.</translation>
    </message>
</context>
<context>
    <name>vm::TPrintAllForm</name>
    <message>
        <source>Print Display Options</source>
        <translation>Visningsalternativ</translation>
    </message>
    <message>
        <source>Info and results</source>
        <translation>Info och resultat</translation>
    </message>
    <message>
        <source>4 Color suit symbols</source>
        <translation>Färgsymboler i 4 färger</translation>
    </message>
    <message>
        <source>Show HCP</source>
        <translation>Visa HP</translation>
    </message>
    <message>
        <source>Show DD results</source>
        <translation>Visa DD-resultat</translation>
    </message>
    <message>
        <source>What Hands</source>
        <translation>Vilka händer</translation>
    </message>
    <message>
        <source>What Deals</source>
        <translation>Vilka givar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>View Hands</source>
        <translation>Visa händer</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Öst</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Syd</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Väst</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Prior 25</source>
        <translation>Föregående 25</translation>
    </message>
    <message>
        <source>Next 25</source>
        <translation>Nästa 25</translation>
    </message>
    <message>
        <source>All Deals</source>
        <translation>Alla givar</translation>
    </message>
    <message>
        <source>Copying is not implemented</source>
        <translation>Kopiering är inte tillgänglig</translation>
    </message>
</context>
<context>
    <name>vm::TRestrictForm</name>
    <message>
        <source>Define Hand Patterns</source>
        <translation>Bestäm handmönster</translation>
    </message>
    <message>
        <source>Hand Definition Library</source>
        <translation>Bibliotek för handdefinitioner</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Läs</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>All 13 cards must be dealt</source>
        <translation>Alla 13 korten måste ges</translation>
    </message>
    <message>
        <source>Clear all cards</source>
        <translation>Rensa kort</translation>
    </message>
    <message>
        <source>Use Patterns</source>
        <translation>Använd mönster</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Use Cards</source>
        <translation>Använd kort</translation>
    </message>
    <message>
        <source>Erase All Patterns</source>
        <translation>Radera mönster</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Next 5</source>
        <translation>Nästa 5</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Prior 5</source>
        <translation>Föregående 5</translation>
    </message>
    <message>
        <source>Prior</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Pattern # %1 of %2</source>
        <translation>Mönster %1 av %2</translation>
    </message>
</context>
<context>
    <name>vm::TVMMainUnit</name>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Read deals from bridge file</source>
        <translation>Läs givar från bridgefil</translation>
    </message>
    <message>
        <source>Save deals to bridge file</source>
        <translation>Spara givar i bridgefil</translation>
    </message>
    <message>
        <source>Save deals to CSV</source>
        <translation>Spara givar som CSV</translation>
    </message>
    <message>
        <source>Print output</source>
        <translation>Skriv ut resultat</translation>
    </message>
    <message>
        <source>Save output to CSV file</source>
        <translation>Spara resultat som CSV-fil</translation>
    </message>
    <message>
        <source>Preview Deals</source>
        <translation>Förhandsgranska givar</translation>
    </message>
    <message>
        <source>View/Print Deals</source>
        <translation>Visa/skriv ut givar</translation>
    </message>
    <message>
        <source>Brute Force</source>
        <translation>Råstyrka</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Kinesiska</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Nederländska</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Engelska</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tyska</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienska</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Total Point Adjustments</source>
        <translation>Justering av totalpoäng</translation>
    </message>
    <message>
        <source>Project files</source>
        <translation>Projektfiler</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Läs</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Användarhandbok</translation>
    </message>
    <message>
        <source>About Vellomar</source>
        <translation>Om Vellomar</translation>
    </message>
    <message>
        <source>Opening Leads</source>
        <translation>Utspel</translation>
    </message>
    <message>
        <source>Bidding Decisions</source>
        <translation>Budbeslut</translation>
    </message>
    <message>
        <source>Double-dummy results by DDS, the solver of Bo Haglund and Soren Hein</source>
        <translation>Double dummy-resultat av DDS, lösaren av Bo Haglund och Soren Hein</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bricka</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Giv</translation>
    </message>
    <message>
        <source>Vul</source>
        <translation>Zon</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Par Score</source>
        <translation>Par-poäng</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>N-S</source>
        <translation>N-S</translation>
    </message>
    <message>
        <source>E-W</source>
        <translation>Ö-V</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>The deals of %1 cannot be read:</source>
        <extracomment>%1 is the file name of a deal database.</extracomment>
        <translation>Givarna i %1 kan inte läsas:</translation>
    </message>
    <message>
        <source>These deals cannot be read and are not shown:</source>
        <translation>Dessa givar kan inte läsas och visas inte:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>After a list of deal numbers; %1 counts the deals not listed.</extracomment>
        <translation>och %1 till</translation>
    </message>
    <message>
        <source>Spreadsheet Files</source>
        <extracomment>The file type of the save dialogs of the CSV commands (*.csv).</extracomment>
        <translation>Kalkylbladsfiler</translation>
    </message>
</context>
<context>
    <name>vm::UserGuideWindow</name>
    <message>
        <source>Vellomar - User Guide</source>
        <translation>Vellomar - Användarhandbok</translation>
    </message>
</context>
</TS>
