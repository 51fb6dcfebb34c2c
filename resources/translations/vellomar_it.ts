<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>bridgeconst</name>
    <message>
        <source>Tricks</source>
        <translation>Prese</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>W</source>
        <translation>O</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sud</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ovest</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Fiori</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Quadri</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Cuori</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Picche</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ness.</translation>
    </message>
    <message>
        <source>N-S</source>
        <translation>N-S</translation>
    </message>
    <message>
        <source>E-W</source>
        <translation>E-O</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>prjconst</name>
    <message>
        <source>Contract</source>
        <translation>Contratto</translation>
    </message>
    <message>
        <source>Pct. Made</source>
        <translation>% mantenuti</translation>
    </message>
    <message>
        <source>N-S Ave. Score</source>
        <translation>N-S punt. medio</translation>
    </message>
    <message>
        <source>IMPs vs. XX</source>
        <translation>IMP vs XX</translation>
    </message>
    <message>
        <source>IMPs vs. Par</source>
        <translation>IMP vs par</translation>
    </message>
    <message>
        <source>Deals</source>
        <translation>Smazzate</translation>
    </message>
    <message>
        <source>Ave. Score</source>
        <translation>Punt. medio</translation>
    </message>
    <message>
        <source>IMPs Vs. Par</source>
        <translation>IMP contro il par</translation>
    </message>
    <message>
        <source>Append to the end of this file: </source>
        <translation>Aggiungere in fondo a questo file: </translation>
    </message>
    <message>
        <source>Deal(s) appended to file</source>
        <translation>Smazzata/e aggiunta/e al file</translation>
    </message>
    <message>
        <source>Only .sql or .pbn file types are allowed</source>
        <translation>Sono ammessi solo file .sql o .pbn</translation>
    </message>
    <message>
        <source>PBN file written</source>
        <translation>File PBN scritto</translation>
    </message>
    <message>
        <source>Replace this existing file</source>
        <translation>Sostituire questo file esistente</translation>
    </message>
    <message>
        <source>Calculation terminated</source>
        <translation>Calcolo interrotto</translation>
    </message>
    <message>
        <source>Deal error</source>
        <translation>Errore nella smazzata</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <source>Must be &lt;= number of deals in PBN file.... </source>
        <translation>Deve essere &lt;= al numero di smazzate del file PBN.... </translation>
    </message>
    <message>
        <source>Create Deals</source>
        <translation>Crea smazzate</translation>
    </message>
    <message>
        <source>Opening Leads</source>
        <translation>Attacchi</translation>
    </message>
    <message>
        <source>Bidding Decisions</source>
        <translation>Decisioni licitative</translation>
    </message>
    <message>
        <source>Totally Random</source>
        <translation>Del tutto casuale</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Schemi</translation>
    </message>
    <message>
        <source>Rule of 20</source>
        <translation>Regola del 20</translation>
    </message>
    <message>
        <source>Rule of 22</source>
        <translation>Regola del 22</translation>
    </message>
    <message>
        <source>Ex</source>
        <extracomment>Short for &quot;Excluded&quot; before a pattern the hand must not match.</extracomment>
        <translation>Escl.</translation>
    </message>
    <message>
        <source>Must be at least 1 deal</source>
        <translation>Almeno 1 smazzata</translation>
    </message>
    <message>
        <source>%s must have exactly 13 cards.</source>
        <translation>%s deve avere esattamente 13 carte.</translation>
    </message>
    <message>
        <source>Make sure the contract is correct then click &quot;Create Deals&quot;</source>
        <translation>Verificate che il contratto sia corretto, poi fate clic su &quot;Crea smazzate&quot;</translation>
    </message>
    <message>
        <source>South can not use patterns when testing opening leads.</source>
        <translation>Sud non può usare schemi quando si provano gli attacchi.</translation>
    </message>
    <message>
        <source>After XXX million hands no deal was found to match your patterns. You can always terminate processing by hitting &lt;Esc&gt;. Continue searching? </source>
        <translation>Dopo XXX milioni di mani non è stata trovata nessuna smazzata conforme ai vostri schemi. Potete sempre interrompere premendo &lt;Esc&gt;. Continuare la ricerca? </translation>
    </message>
    <message>
        <source>Processing terminated</source>
        <translation>Elaborazione interrotta</translation>
    </message>
    <message>
        <source>From %.0n deals</source>
        <translation>Da %.0n smazzate</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Total time: %.2n seconds</source>
        <translation>Tempo totale: %.2n secondi</translation>
    </message>
    <message>
        <source>Results per minute: %.0n </source>
        <translation>Risultati al minuto: %.0n </translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not a whole number</source>
        <translation>&quot;%s&quot; non è un numero intero</translation>
    </message>
    <message>
        <source>B Contract must be higher than A Contract</source>
        <translation>Il contratto B deve essere più alto del contratto A</translation>
    </message>
    <message>
        <source>B Contract level must be higher than 1</source>
        <translation>Il livello del contratto B deve essere superiore a 1</translation>
    </message>
    <message>
        <source>Storing data</source>
        <translation>Salvataggio dei dati</translation>
    </message>
    <message>
        <source>Calculating DD Results</source>
        <translation>Calcolo dei risultati DD</translation>
    </message>
    <message>
        <source>DD calculations terminated</source>
        <translation>Calcoli DD interrotti</translation>
    </message>
    <message>
        <source>Alert: North&apos;s total points based on %s as trump, not %s</source>
        <translation>Attenzione: i punti totali di Nord sono calcolati con %s come atout, non %s</translation>
    </message>
    <message>
        <source>IMPs vs.</source>
        <translation>IMP vs</translation>
    </message>
    <message>
        <source>if -2</source>
        <translation>se -2</translation>
    </message>
    <message>
        <source>Trump</source>
        <translation>Atout</translation>
    </message>
    <message>
        <source>Blast to</source>
        <translation>Diretto a</translation>
    </message>
    <message>
        <source>Use RKC</source>
        <translation>Usa RKC</translation>
    </message>
    <message>
        <source>Total Points</source>
        <translation>Punti totali</translation>
    </message>
    <message>
        <source>Adjusted Total Points</source>
        <translation>Punti totali corretti</translation>
    </message>
    <message>
        <source>Cover Cards</source>
        <translation>Coperture</translation>
    </message>
    <message>
        <source>LTC</source>
        <translation>LTC</translation>
    </message>
    <message>
        <source>Calculate Total Points</source>
        <translation>Calcola punti totali</translation>
    </message>
    <message>
        <source>Calculating values</source>
        <translation>Calcolo dei valori</translation>
    </message>
    <message>
        <source>North&apos;s %s range from %.0n to %.0n</source>
        <translation>%s di Nord vanno da %.0n a %.0n</translation>
    </message>
    <message>
        <source>North&apos;s %s range from %.1n to %.1n</source>
        <translation>%s di Nord vanno da %.1n a %.1n</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invito</translation>
    </message>
    <message>
        <source>Down 2+</source>
        <translation>Sotto di 2+</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totali</translation>
    </message>
    <message>
        <source>South&apos;s Exact Total Points</source>
        <translation>Punti totali esatti di Sud</translation>
    </message>
    <message>
        <source>North&apos;s Optimum Accept Value = x.x</source>
        <translation>Valore ottimo di accettazione di Nord = x.x</translation>
    </message>
    <message>
        <source>or &lt;</source>
        <translation>o &lt;</translation>
    </message>
    <message>
        <source>+</source>
        <extracomment>After a point value: that value or more.</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <source>Illegal value</source>
        <translation>Valore non valido</translation>
    </message>
    <message>
        <source>North&apos;s Total Points</source>
        <translation>Punti totali di Nord</translation>
    </message>
    <message>
        <source>North&apos;s Adjusted Total Points</source>
        <translation>Punti totali corretti di Nord</translation>
    </message>
    <message>
        <source>North&apos;s Cover Cards</source>
        <translation>Coperture di Nord</translation>
    </message>
    <message>
        <source>North&apos;s LTC</source>
        <translation>LTC di Nord</translation>
    </message>
    <message>
        <source>Accept %s</source>
        <extracomment>Over the accept values: %s is the contract North bids when he accepts.</extracomment>
        <translation>Accetta %s</translation>
    </message>
    <message>
        <source>pattern set to totally random</source>
        <translation>schema impostato su del tutto casuale</translation>
    </message>
    <message>
        <source>Both these file created:</source>
        <translation>Sono stati creati entrambi questi file:</translation>
    </message>
    <message>
        <source>%1 deals read from %2</source>
        <translation>%1 smazzate lette da %2</translation>
    </message>
    <message>
        <source>Close CVS file</source>
        <translation>Chiudere il file CSV</translation>
    </message>
    <message>
        <source>The file can not be written. Is it open in another program?</source>
        <translation>Il file non può essere scritto. È aperto in un altro programma?</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>All 4</source>
        <translation>Tutte e 4</translation>
    </message>
    <message>
        <source>Seq.</source>
        <extracomment>Short for &quot;Sequence&quot; (suit sorting order).</extracomment>
        <translation>Seq.</translation>
    </message>
    <message>
        <source>HCP</source>
        <translation>PO</translation>
    </message>
    <message>
        <source>TPs</source>
        <extracomment>Short for &quot;Total Points&quot;.</extracomment>
        <translation>PT</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Distribuzione</translation>
    </message>
    <message>
        <source>Long Points - NT</source>
        <translation>Punti lunghezza - SA</translation>
    </message>
    <message>
        <source>Long Points - Suit</source>
        <translation>Punti lunghezza - colore</translation>
    </message>
    <message>
        <source>Short Suit Points</source>
        <translation>Punti di corta</translation>
    </message>
    <message>
        <source>Honor adjustments - NT</source>
        <translation>Correzioni onori - SA</translation>
    </message>
    <message>
        <source>Honor adjustments - Suit</source>
        <translation>Correzioni onori - colore</translation>
    </message>
    <message>
        <source>Honor adjustments - Other</source>
        <translation>Correzioni onori - altre</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Leads</source>
        <translation>Attacchi</translation>
    </message>
    <message>
        <source>Set %</source>
        <translation>Battuti %</translation>
    </message>
    <message>
        <source>Results after %.0n deals</source>
        <translation>Risultati dopo %.0n smazzate</translation>
    </message>
    <message>
        <source>Expected IMPS Won: Contract A  vs. Contract B</source>
        <extracomment>&quot;Contract A&quot; and &quot;Contract B&quot; stay as they are: the two contracts replace them.</extracomment>
        <translation>IMP attesi: Contract A  contro Contract B</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Forza</translation>
    </message>
    <message>
        <source>Long Suit</source>
        <translation>Colore lungo</translation>
    </message>
    <message>
        <source>Short Suit</source>
        <translation>Colore corto</translation>
    </message>
    <message>
        <source>Average IMPs</source>
        <translation>IMP medi</translation>
    </message>
    <message>
        <source>Average Score</source>
        <translation>Punteggio medio</translation>
    </message>
    <message>
        <source>Total Deals</source>
        <translation>Smazzate totali</translation>
    </message>
    <message>
        <source>Too few cards dealt to %s, pattern %d</source>
        <translation>Troppe poche carte date a %s, schema %d</translation>
    </message>
    <message>
        <source>Too many cards dealt to %s, pattern %d</source>
        <translation>Troppe carte date a %s, schema %d</translation>
    </message>
    <message>
        <source>Too few %s dealt</source>
        <translation>Troppe poche carte di %s</translation>
    </message>
    <message>
        <source>Too many %s dealt</source>
        <translation>Troppe carte di %s</translation>
    </message>
    <message>
        <source>%s can not be dealt to both %s and %s.</source>
        <translation>%s non può essere dato sia a %s sia a %s.</translation>
    </message>
    <message>
        <source>Same card dealt to two hands</source>
        <translation>Stessa carta data a due mani</translation>
    </message>
    <message>
        <source>is an Illegal Card</source>
        <translation>non è una carta valida</translation>
    </message>
    <message>
        <source>Illegal range</source>
        <translation>Intervallo non valido</translation>
    </message>
    <message>
        <source>Values must be between nnn and mmm</source>
        <translation>I valori devono essere tra nnn e mmm</translation>
    </message>
    <message>
        <source>Invalid Honor requirement</source>
        <translation>Requisito di onori non valido</translation>
    </message>
    <message>
        <source>Invalid combined HCP</source>
        <translation>PO combinati non validi</translation>
    </message>
    <message>
        <source>Only 13 cards allowed per suit!</source>
        <translation>Al massimo 13 carte per colore!</translation>
    </message>
    <message>
        <source>If one pattern defines an invitational contract, all patterns for that hand must.</source>
        <translation>Se uno schema definisce un contratto di invito, devono farlo tutti gli schemi di quella mano.</translation>
    </message>
    <message>
        <source>Declarer must be North or South</source>
        <translation>Il giocante deve essere Nord o Sud</translation>
    </message>
    <message>
        <source>Every definition must have at least one Included pattern</source>
        <translation>Ogni definizione deve avere almeno uno schema incluso</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Translated by</source>
        <translation>Tradotto da</translation>
    </message>
    <message>
        <source>(the deal has no cards)</source>
        <extracomment>Stands for the cards of a deal whose deal text is empty.</extracomment>
        <translation>(la smazzata non ha carte)</translation>
    </message>
    <message>
        <source>%1 more deals with errors were left without a table</source>
        <extracomment>%1 is a count of deals.</extracomment>
        <translation>Altre %1 smazzate con errori sono rimaste senza tabella DD</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>Ends a message that shows the first few of many problems; %1 counts the rest.</extracomment>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>Stopping: the deals being solved are finished first</source>
        <translation>Arresto: prima si finiscono le smazzate in corso</translation>
    </message>
    <message>
        <source>%d of %d deals have no double-dummy results and are left out</source>
        <extracomment>The two %d: deals without results, deals read.</extracomment>
        <translation>%d di %d smazzate non hanno risultati DD e sono escluse</translation>
    </message>
    <message>
        <source>No figures: Esc stopped their calculation before the last deal.</source>
        <translation>Nessun valore: Esc ha interrotto il calcolo prima dell&apos;ultima smazzata.</translation>
    </message>
    <message>
        <source>%2 is given to both %3 and %4.</source>
        <translation>%2 è data sia a %3 sia a %4.</translation>
    </message>
    <message>
        <source>Cards are typed as A K Q J T 9 8 7 6 5 4 3 2: the ten is T.</source>
        <translation>Le carte si scrivono A K Q J T 9 8 7 6 5 4 3 2: il dieci è T.</translation>
    </message>
    <message>
        <source>%1: %2
A range is typed as a-b, a+ or a, for example 12-14, 12+ or 12.</source>
        <translation>%1: %2
Un intervallo si scrive a-b, a+ o a, per esempio 12-14, 12+ o 12.</translation>
    </message>
    <message>
        <source>%3: %4</source>
        <translation>%3: %4</translation>
    </message>
    <message>
        <source>%1 cards were typed; the suit keeps its cards.</source>
        <translation>Sono state scritte %1 carte; il colore mantiene le sue carte.</translation>
    </message>
    <message>
        <source>%1 deals read from %2, analysed under Bidding Decisions</source>
        <extracomment>Shown when a file is read while Opening Leads is shown; the window then shows Bidding Decisions.</extracomment>
        <translation>%1 smazzate lette da %2, analizzate in Decisioni licitative</translation>
    </message>
    <message>
        <source>The low end nnn is above the high end mmm</source>
        <translation>Il limite inferiore nnn è sopra il limite superiore mmm</translation>
    </message>
    <message>
        <source>The SQL file of the same name beside this file cannot be replaced (it is read-only). The deals are read into the work database; save them to another file to keep the results:</source>
        <extracomment>Followed on the next line by the name of the SQL file.</extracomment>
        <translation>Il file SQL con lo stesso nome accanto a questo file non può essere sostituito (è di sola lettura). Le smazzate vengono lette nel database di lavoro; salvale in un altro file per conservare i risultati:</translation>
    </message>
    <message>
        <source>These values of the options file %1 cannot be used; the default is taken for each:</source>
        <extracomment>%1 is the options file; a list of its values that cannot be used follows.</extracomment>
        <translation>Questi valori del file delle opzioni %1 non si possono usare; per ciascuno si usa il valore predefinito:</translation>
    </message>
    <message>
        <source>These values of the project file %1 cannot be used; each setting they stand for stays as it was:</source>
        <extracomment>%1 is the project file; a list of its values that cannot be used follows.</extracomment>
        <translation>Questi valori del file di progetto %1 non si possono usare; ogni impostazione a cui si riferiscono resta com&apos;era:</translation>
    </message>
    <message>
        <source>[%1] %2 = %3: accepted is %4</source>
        <extracomment>One value of a settings file: %1 its section, %2 its key, %3 the value, %4 what the key accepts.</extracomment>
        <translation>[%1] %2 = %3: è ammesso %4</translation>
    </message>
    <message>
        <source>[%1] %2 is missing</source>
        <extracomment>%1 a section of a settings file, %2 a key it lacks.</extracomment>
        <translation>[%1] manca %2</translation>
    </message>
    <message>
        <source>[%1] is not in the file</source>
        <extracomment>%1 a section of a settings file.</extracomment>
        <translation>[%1] non è nel file</translation>
    </message>
    <message>
        <source>The file %1 holds no project of Vellomar; nothing was changed.</source>
        <translation>Il file %1 non contiene un progetto di Vellomar; non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <extracomment>What a setting accepts; %1 and %2 are numbers.</extracomment>
        <translation>un numero intero da %1 a %2</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>un numero intero</translation>
    </message>
    <message>
        <source>four whole numbers separated by commas (left, top, right, bottom)</source>
        <translation>quattro numeri interi separati da virgole (sinistra, alto, destra, basso)</translation>
    </message>
    <message>
        <source>40 whole numbers from %1 to %2, separated by commas</source>
        <translation>40 numeri interi da %1 a %2, separati da virgole</translation>
    </message>
    <message>
        <source>a contract such as 4SN: a level from %1 to 7, a strain C, D, H, S or N, a declarer N, E, S or W, then X or XX when doubled or redoubled</source>
        <extracomment>The letters C, D, H, S, N, E, W and X are those of the file and stay as they are; %1 is the lowest level.</extracomment>
        <translation>un contratto come 4SN: un livello da %1 a 7, un seme C, D, H, S o N, un giocante N, E, S o W, poi X o XX se contrato o surcontrato</translation>
    </message>
    <message>
        <source>a contract declared by East such as 4SE: a level from 1 to 7, a strain C, D, H, S or N, the declarer E, then X or XX when doubled or redoubled</source>
        <extracomment>The letters C, D, H, S, N, E and X are those of the file and stay as they are.</extracomment>
        <translation>un contratto giocato da Est come 4SE: un livello da 1 a 7, un seme C, D, H, S o N, il giocante E, poi X o XX se contrato o surcontrato</translation>
    </message>
    <message>
        <source>a pattern of 48 fields separated by commas</source>
        <translation>uno schema di 48 campi separati da virgole</translation>
    </message>
    <message>
        <source>a range within %1 to %2, written a-b, a+ or a</source>
        <translation>un intervallo tra %1 e %2, scritto a-b, a+ o a</translation>
    </message>
    <message>
        <source>- or two digits cn: at least c of the n highest cards, c from 1 to n, n at most 5</source>
        <translation>- o due cifre cn: almeno c delle n carte più alte, c da 1 a n, n al massimo 5</translation>
    </message>
    <message>
        <source>rank letters 2 to 9, T, J, Q, K and A, each once</source>
        <extracomment>The rank letters T, J, Q, K and A are those of the file and stay as they are.</extracomment>
        <translation>lettere di rango 2-9, T, J, Q, K e A, ciascuna una volta</translation>
    </message>
    <message>
        <source>-, or a or a-b with a at most 20 and b not below a</source>
        <translation>-, oppure a o a-b con a al massimo 20 e b non inferiore ad a</translation>
    </message>
    <message>
        <source>- or a contract such as 4SN</source>
        <translation>- o un contratto come 4SN</translation>
    </message>
    <message>
        <source>The options file %1 cannot be read: it holds no options of Vellomar. Vellomar starts with its default options.</source>
        <translation>Il file delle opzioni %1 non si può leggere: non contiene opzioni di Vellomar. Vellomar parte con le sue opzioni predefinite.</translation>
    </message>
    <message>
        <source>The options file %1 cannot be read: it holds no options of Vellomar. It is kept as %2, and Vellomar starts with its default options.</source>
        <extracomment>%1 is the options file, %2 the copy of it that is kept.</extracomment>
        <translation>Il file delle opzioni %1 non si può leggere: non contiene opzioni di Vellomar. Viene conservato come %2, e Vellomar parte con le sue opzioni predefinite.</translation>
    </message>
    <message>
        <source>The Game table of this file lacks columns the program keeps (%1); they read as &quot;?&quot;. The file stays as it is: its deals are shown and analysed in a copy; save them to keep the results:</source>
        <extracomment>%1 lists the missing column names, as &quot;Date, South&quot;; followed on the next line by the file&apos;s name.</extracomment>
        <translation>Alla tabella Game di questo file mancano colonne che il programma gestisce (%1); vengono lette come &quot;?&quot;. Il file resta com&apos;è: le sue smazzate vengono mostrate e analizzate in una copia; salvale per conservare i risultati:</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written. &quot;Create Deals&quot; keeps its deals there and cannot be used, and the options and the hand definition library are not saved. Bridge files can still be read and analysed where their own folder can be written, and project files read and saved in other folders.</source>
        <extracomment>%1 is the folder where the program keeps its options, pattern library and work database.</extracomment>
        <translation>Non si può scrivere nella cartella dei dati %1. &quot;Crea smazzate&quot; vi tiene le sue smazzate e non si può usare, e le opzioni e l&apos;archivio delle definizioni di mano non vengono salvati. I file di bridge si possono ancora leggere e analizzare dove si può scrivere nella loro cartella, e i file di progetto leggere e salvare in altre cartelle.</translation>
    </message>
    <message>
        <source>&quot;Create Deals&quot; needs the data folder %1 for its deals, and that folder cannot be written.</source>
        <translation>&quot;Crea smazzate&quot; ha bisogno della cartella dei dati %1 per le sue smazzate, e in quella cartella non si può scrivere.</translation>
    </message>
    <message>
        <source>This file cannot be changed (it is read-only). Its deals are shown and analysed in a copy; save them to another file to keep the results:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Questo file non si può modificare (è di sola lettura). Le sue smazzate vengono mostrate e analizzate in una copia; salvatele in un altro file per conservare i risultati:</translation>
    </message>
    <message>
        <source>The folder of this file cannot be written (it is read-only). Its deals are read into the work database; save them to another file to keep the results:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Nella cartella di questo file non si può scrivere (è di sola lettura). Le sue smazzate vengono lette nel database di lavoro; salvatele in un altro file per conservare i risultati:</translation>
    </message>
    <message>
        <source>This file cannot be changed where it is, and the data folder %1, where its deals would otherwise be worked on in a copy, cannot be written either. Copy the file into a folder that can be written to read it:</source>
        <extracomment>%1 is the data folder; followed on the next line by the file&apos;s name.</extracomment>
        <translation>Questo file non si può modificare dove si trova, e nemmeno nella cartella dei dati %1, dove le sue smazzate verrebbero altrimenti elaborate in una copia, si può scrivere. Copiate il file in una cartella in cui si può scrivere per leggerlo:</translation>
    </message>
    <message>
        <source>The file was not written and stays as it was:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Il file non è stato scritto e resta com&apos;era:</translation>
    </message>
    <message>
        <source>The file holds only the deals written before the stop:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Il file contiene solo le smazzate scritte prima dell&apos;interruzione:</translation>
    </message>
    <message>
        <source>Reading stopped: nothing of this file was read, the deals open before stay open:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Lettura interrotta: nulla di questo file è stato letto, le smazzate aperte prima restano aperte:</translation>
    </message>
    <message>
        <source>This file stores its text in UTF-16; the program keeps its deal files in UTF-8. The file stays as it is: its deals are shown and analysed in a copy; save them to keep the results:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Questo file memorizza il suo testo in UTF-16; il programma tiene i suoi file di smazzate in UTF-8. Il file resta com&apos;è: le sue smazzate vengono mostrate e analizzate in una copia; salvale per conservare i risultati:</translation>
    </message>
    <message>
        <source>The file %1 is locked: another program, or another copy of this one, is writing it. The double-dummy tables just solved for %2 deals are kept. Store them now? Answer Yes once the other program has finished, No to give them up.</source>
        <extracomment>A Yes/No question. %1 is the file&apos;s full name, %2 a count of deals.</extracomment>
        <translation>Il file %1 è bloccato: un altro programma, o un&apos;altra copia di questo, lo sta scrivendo. Le tabelle double dummy appena risolte per %2 smazzate vengono conservate. Salvarle ora? Rispondi Sì quando l&apos;altro programma ha finito, No per rinunciarvi.</translation>
    </message>
    <message>
        <source>The double-dummy tables solved for %2 deals were not stored: the file %1 is locked. The next pass solves them again.</source>
        <extracomment>%1 is the file&apos;s full name, %2 a count of deals.</extracomment>
        <translation>Le tabelle double dummy risolte per %2 smazzate non sono state salvate: il file %1 è bloccato. Il prossimo passaggio le risolve di nuovo.</translation>
    </message>
    <message>
        <source>The file %1 is locked: another program, or another copy of this one, is writing it. Try again when it has finished.</source>
        <extracomment>%1 names the file.</extracomment>
        <translation>Il file %1 è bloccato: un altro programma, o un&apos;altra copia di questo, lo sta scrivendo. Riprova quando ha finito.</translation>
    </message>
    <message>
        <source>Database error in %1:</source>
        <extracomment>%1 names the file; the database&apos;s own reason, in English, follows on the next line.</extracomment>
        <translation>Errore del database in %1:</translation>
    </message>
    <message>
        <source>Deals can be appended to SQL files only:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Le smazzate possono essere aggiunte solo a file SQL:</translation>
    </message>
    <message>
        <source>A file cannot be appended to itself:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Un file non può essere aggiunto a se stesso:</translation>
    </message>
    <message>
        <source>The deals cannot be saved over the database that is open:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Le smazzate non possono essere salvate sopra il database aperto:</translation>
    </message>
    <message>
        <source>File not found:  %1</source>
        <extracomment>%1 names the file.</extracomment>
        <translation>File non trovato:  %1</translation>
    </message>
    <message>
        <source>The deal database %1 cannot be created</source>
        <extracomment>%1 names the file; the reason of the database or the system follows on the next line.</extracomment>
        <translation>Il database delle smazzate %1 non può essere creato</translation>
    </message>
    <message>
        <source>The deal database %1 cannot be opened</source>
        <extracomment>%1 names the file; the reason of the database or the system follows on the next line.</extracomment>
        <translation>Il database delle smazzate %1 non può essere aperto</translation>
    </message>
    <message>
        <source>The deal database %1 cannot be replaced</source>
        <extracomment>%1 names the file; the reason of the system follows on the next line.</extracomment>
        <translation>Il database delle smazzate %1 non può essere sostituito</translation>
    </message>
    <message>
        <source>The deal database %1 cannot be brought up to date</source>
        <extracomment>%1 names the file; the reason of the database follows on the next line.</extracomment>
        <translation>Il database delle smazzate %1 non può essere aggiornato</translation>
    </message>
    <message>
        <source>The deal database %1 cannot be brought up to date (%2). Its deals are read as they are, for reading only.</source>
        <extracomment>%1 names the file, %2 is the database&apos;s reason in English (most often a full disk).</extracomment>
        <translation>Il database delle smazzate %1 non può essere aggiornato (%2). Le sue smazzate vengono lette così come sono, in sola lettura.</translation>
    </message>
    <message>
        <source>The file %1 is not a deal database</source>
        <extracomment>%1 names the file; why follows on the next line.</extracomment>
        <translation>Il file %1 non è un database di smazzate</translation>
    </message>
    <message>
        <source>The file %1 is damaged</source>
        <extracomment>%1 names the file; the database&apos;s findings follow on the next line.</extracomment>
        <translation>Il file %1 è danneggiato</translation>
    </message>
    <message>
        <source>The file %1 is damaged or not a deal database</source>
        <extracomment>%1 names the file; the reason of the database follows on the next line.</extracomment>
        <translation>Il file %1 è danneggiato o non è un database di smazzate</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <extracomment>Why a file is not a deal database; follows &quot;The file ... is not a deal database:&quot; on a line of its own.</extracomment>
        <translation>non può essere letto</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <extracomment>Why a file is not a deal database; follows &quot;The file ... is not a deal database:&quot; on a line of its own.</extracomment>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <extracomment>Why a file is not a deal database; follows &quot;The file ... is not a deal database:&quot; on a line of its own.</extracomment>
        <translation>non è un database SQLite</translation>
    </message>
    <message>
        <source>PBN Bridge File</source>
        <extracomment>A file type of the save dialog (*.pbn).</extracomment>
        <translation>File di bridge PBN</translation>
    </message>
    <message>
        <source>SQL Bridge File</source>
        <extracomment>A file type of the save dialog (*.sql).</extracomment>
        <translation>File di bridge SQL</translation>
    </message>
    <message>
        <source>Bridge File</source>
        <extracomment>The file type of the open dialog of &quot;Read deals from bridge file&quot; (PBN, LIN and SQL files).</extracomment>
        <translation>File di bridge</translation>
    </message>
    <message>
        <source>Initialization file</source>
        <extracomment>The file type of the open dialog of the project files&apos; &quot;Read&quot; (*.ini).</extracomment>
        <translation>File di inizializzazione</translation>
    </message>
    <message>
        <source>Initialization File</source>
        <extracomment>The file type of the save dialog of the project files&apos; &quot;Save&quot; (*.ini).</extracomment>
        <translation>File di inizializzazione</translation>
    </message>
    <message>
        <source>Closing: the deals being solved are finished first</source>
        <extracomment>Shown when the window is closed while deals are solved; it closes once they are.</extracomment>
        <translation>Chiusura: prima si finiscono le smazzate in corso</translation>
    </message>
    <message>
        <source>The file was written in full before the stop:</source>
        <extracomment>Followed on the next line by the file&apos;s name: an SQL file, written whole although Esc was pressed.</extracomment>
        <translation>Il file è stato scritto per intero prima dell&apos;interruzione:</translation>
    </message>
    <message>
        <source>a whole number of at least %1</source>
        <extracomment>What a setting accepts; %1 is a number.</extracomment>
        <translation>un numero intero di almeno %1</translation>
    </message>
    <message>
        <source>one of %1, the languages the Language menu offers</source>
        <extracomment>What the Language setting accepts; %1 is a list of numbers such as &quot;0, 4, 5&quot;.</extracomment>
        <translation>uno fra %1, le lingue offerte dal menu Lingua</translation>
    </message>
    <message>
        <source>The name &quot;%s&quot; cannot be used: it stands for a hand without a definition, and a hand of that name would lose its patterns at the next start.</source>
        <translation>Il nome &quot;%s&quot; non può essere usato: indica una mano senza definizione, e una mano con questo nome perderebbe i suoi schemi al prossimo avvio.</translation>
    </message>
    <message>
        <source>The deals cannot be appended to this file: too few deal numbers are left after its highest one:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Le smazzate non possono essere aggiunte a questo file: dopo il suo numero di smazzata più alto restano troppo pochi numeri:</translation>
    </message>
    <message>
        <source>This file was not made by this program: its tables are laid out otherwise. The file stays as it is: its deals are shown and analysed in a copy; save them to keep the results:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>Questo file non è stato creato da questo programma: le sue tabelle sono strutturate diversamente. Il file resta com&apos;è: le sue smazzate vengono mostrate e analizzate in una copia; salvatele per conservare i risultati:</translation>
    </message>
    <message>
        <source>The deals of this file are shown as it holds them, and the file stays as it is. They cannot be analysed: the program works on them in a copy in the data folder %1, which cannot be written. To analyse them, save them as an SQL file into a folder that can be written, and read that file:</source>
        <extracomment>%1 is the data folder; followed on the next line by the file&apos;s name.</extracomment>
        <translation>Le smazzate di questo file sono mostrate così come il file le contiene, e il file resta com&apos;è. Non possono essere analizzate: il programma le elabora in una copia nella cartella dei dati %1, in cui non si può scrivere. Per analizzarle, salvatele come file SQL in una cartella in cui si può scrivere e leggete quel file:</translation>
    </message>
    <message>
        <source>This file was made elsewhere and stays as it is: the program reads its deals only in a copy in the data folder %1, which cannot be written. Make the data folder writable to read the file:</source>
        <extracomment>%1 is the data folder; followed on the next line by the file&apos;s name.</extracomment>
        <translation>Questo file è stato creato altrove e resta com&apos;è: il programma legge le sue smazzate solo in una copia nella cartella dei dati %1, in cui non si può scrivere. Rendete scrivibile la cartella dei dati per leggere il file:</translation>
    </message>
</context>
<context>
    <name>vm::BiddingPages</name>
    <message>
        <source>A Contract</source>
        <translation>Contratto A</translation>
    </message>
    <message>
        <source>B Contract</source>
        <translation>Contratto B</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
    <message>
        <source>Made exactly</source>
        <translation>Esattamente</translation>
    </message>
    <message>
        <source>Made at least</source>
        <translation>Almeno</translation>
    </message>
    <message>
        <source>Compare Bids</source>
        <translation>Confronto</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invito</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accettazione</translation>
    </message>
    <message>
        <source>RKC Slam Try</source>
        <translation>Tentativo di slam RKC</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sud</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ovest</translation>
    </message>
    <message>
        <source>Declarer</source>
        <translation>Giocante</translation>
    </message>
    <message>
        <source>Keys needed for slam</source>
        <translation>Carte chiave per lo slam</translation>
    </message>
    <message>
        <source>Trump Q needed for slam</source>
        <translation>Donna d&apos;atout per lo slam</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>South&apos;s Exact Total Points</source>
        <translation>Punti totali esatti di Sud</translation>
    </message>
    <message>
        <source>Table data</source>
        <translation>Dati della tabella</translation>
    </message>
    <message>
        <source>Average IMPs</source>
        <translation>IMP medi</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>Punteggio medio</translation>
    </message>
    <message>
        <source>Pct. made</source>
        <translation>Perc. mantenuti</translation>
    </message>
    <message>
        <source>Total deals</source>
        <translation>Smazzate totali</translation>
    </message>
    <message>
        <source>All IMPs</source>
        <translation>Tutti gli IMP</translation>
    </message>
    <message>
        <source>Game try</source>
        <translation>Tentativo di manche</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Forza</translation>
    </message>
    <message>
        <source>Long Suit</source>
        <translation>Colore lungo</translation>
    </message>
    <message>
        <source>Short Suit</source>
        <translation>Colore corto</translation>
    </message>
    <message>
        <source>Cover Cards</source>
        <translation>Coperture</translation>
    </message>
    <message>
        <source>LTC</source>
        <translation>LTC</translation>
    </message>
    <message>
        <source>Total Points</source>
        <translation>Punti totali</translation>
    </message>
    <message>
        <source>X if -2</source>
        <translation>X se -2</translation>
    </message>
</context>
<context>
    <name>vm::LeadGrid</name>
    <message>
        <source>Lead</source>
        <translation>Attacco</translation>
    </message>
    <message>
        <source>Pct</source>
        <translation>Perc.</translation>
    </message>
</context>
<context>
    <name>vm::LeadsPage</name>
    <message>
        <source>Contract</source>
        <translation>Contratto</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Risultati</translation>
    </message>
</context>
<context>
    <name>vm::RunOptionsPanel</name>
    <message>
        <source>Vulnerability</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ness.</translation>
    </message>
    <message>
        <source>N-S</source>
        <translation>N-S</translation>
    </message>
    <message>
        <source>E-W</source>
        <translation>E-O</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Mazziere</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sud</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ovest</translation>
    </message>
    <message>
        <source>Number of deals</source>
        <translation>Numero di smazzate</translation>
    </message>
    <message>
        <source>Create Deals</source>
        <translation>Crea smazzate</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analizza</translation>
    </message>
    <message>
        <source>Clear all hands</source>
        <translation>Cancella tutte le mani</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Dona</translation>
    </message>
    <message>
        <source>Filtered from</source>
        <translation>Filtrate da</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>Tempo totale</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Tempo di gioco</translation>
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
        <translation>Impossibile usare la stampante.</translation>
    </message>
    <message>
        <source>The pages could not be printed.</source>
        <translation>Impossibile stampare le pagine.</translation>
    </message>
</context>
<context>
    <name>vm::TAbout</name>
    <message>
        <source>About Vellomar</source>
        <translation>Informazioni su Vellomar</translation>
    </message>
    <message>
        <source>by the Vellomar team</source>
        <translation>del team Vellomar</translation>
    </message>
    <message>
        <source>With thanks to Pellaro for help in the development of this program.</source>
        <translation>Grazie a Pellaro per l&apos;aiuto nello sviluppo di questo programma.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>Traduzioni</translation>
    </message>
</context>
<context>
    <name>vm::TAdjForm</name>
    <message>
        <source>Deduct 1 for an aceless hand</source>
        <translation>Togli 1 per una mano senza assi</translation>
    </message>
    <message>
        <source>Add 1 for 4 aces</source>
        <translation>Aggiungi 1 per quattro assi</translation>
    </message>
    <message>
        <source>Add 1 for 4 10s</source>
        <translation>Aggiungi 1 per quattro 10</translation>
    </message>
    <message>
        <source>Add 1 for (Aces + 10s) &gt;= 4</source>
        <translation>Aggiungi 1 se (assi + 10) &gt;= 4</translation>
    </message>
    <message>
        <source>Subtract 1 for 4333 shape</source>
        <translation>Togli 1 per distribuzione 4333</translation>
    </message>
    <message>
        <source>Add 1 for 3 of the 5 honors in each suit that is 4+ long</source>
        <translation>Aggiungi 1 per 3 dei 5 onori in ogni colore di 4+ carte</translation>
    </message>
    <message>
        <source>Add/Subtract 1 when As+Ts-Qs-Js is  &gt;2 / &lt;-2   (Bergen over/under rated honors)</source>
        <translation>±1 se assi+dieci−donne−fanti &gt;2 / &lt;−2  (Bergen)</translation>
    </message>
    <message>
        <source>Total Point Adjustments</source>
        <translation>Correzioni dei punti totali</translation>
    </message>
    <message>
        <source>Short Suit Points</source>
        <translation>Punti di corta</translation>
    </message>
    <message>
        <source>Short  Suit Points only apply to suit contracts.</source>
        <translation>I punti di corta valgono solo nei contratti a colore.</translation>
    </message>
    <message>
        <source>Whether Dummy or Declarer Points apply is defined in each pattern.</source>
        <translation>Ogni schema stabilisce se valgono i punti del morto o del giocante.</translation>
    </message>
    <message>
        <source>Length Points (LP)</source>
        <translation>Punti lunghezza (PL)</translation>
    </message>
    <message>
        <source>One length point for every card over 4 in every suit.</source>
        <translation>Un punto lunghezza per ogni carta oltre la quarta in ogni colore.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Set Defaults</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Dummy Points with 3 trump</source>
        <translation>Punti del morto con 3 atout</translation>
    </message>
    <message>
        <source>Dummy Points with 4+ trump</source>
        <translation>Punti del morto con 4+ atout</translation>
    </message>
    <message>
        <source>Declarer Points</source>
        <translation>Punti del giocante</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Vuoto</translation>
    </message>
    <message>
        <source>Singleton</source>
        <translation>Singolo</translation>
    </message>
    <message>
        <source>Doubleton</source>
        <translation>Doubleton</translation>
    </message>
    <message>
        <source>Honor adjustments</source>
        <translation>Correzioni per gli onori</translation>
    </message>
    <message>
        <source>Singleton A</source>
        <translation>Singolo A</translation>
    </message>
    <message>
        <source>Singleton K</source>
        <translation>Singolo K</translation>
    </message>
    <message>
        <source>Singleton Q</source>
        <translation>Singolo Q</translation>
    </message>
    <message>
        <source>Singleton J</source>
        <translation>Singolo J</translation>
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
        <translation>Altre correzioni</translation>
    </message>
    <message>
        <source>Total Points include:</source>
        <translation>I punti totali comprendono:</translation>
    </message>
    <message>
        <source>These entries are not whole numbers from %1 to %2; every value stays as it was until they are mended:</source>
        <extracomment>%1 and %2 are the lowest and highest value; the entries follow, one per line.</extracomment>
        <translation>Questi valori non sono numeri interi da %1 a %2; ogni valore resta com&apos;era finché non sono corretti:</translation>
    </message>
</context>
<context>
    <name>vm::TBidBox</name>
    <message>
        <source>Contract</source>
        <translation>Contratto</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Strain</source>
        <translation>Denominazione</translation>
    </message>
    <message>
        <source>Declarer</source>
        <translation>Giocante</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Contro</translation>
    </message>
</context>
<context>
    <name>vm::TDetailForm</name>
    <message>
        <source>A Contract</source>
        <translation>Contratto A</translation>
    </message>
    <message>
        <source>B Contract</source>
        <translation>Contratto B</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>All IMPs</source>
        <translation>Tutti gli IMP</translation>
    </message>
</context>
<context>
    <name>vm::TPatternLibraryForm</name>
    <message>
        <source>Hand Pattern Library</source>
        <translation>Archivio definizioni mano</translation>
    </message>
    <message>
        <source>Select hand pattern from Pattern Library</source>
        <translation>Scegli uno schema dall&apos;archivio</translation>
    </message>
    <message>
        <source>Name this hand pattern</source>
        <translation>Nome di questo schema</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Pattern not saved</source>
        <translation>Schema non salvato</translation>
    </message>
    <message>
        <source>Select pattern</source>
        <translation>Scegliere uno schema</translation>
    </message>
</context>
<context>
    <name>vm::TPatternPage</name>
    <message>
        <source>Tech mode bid</source>
        <translation>Licita tecnica</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>This Pattern should be</source>
        <translation>Questo schema è</translation>
    </message>
    <message>
        <source>Included</source>
        <translation>Incluso</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>Escluso</translation>
    </message>
    <message>
        <source>Must meet </source>
        <translation>Deve rispettare </translation>
    </message>
    <message>
        <source>No set rule</source>
        <translation>Nessuna regola</translation>
    </message>
    <message>
        <source>Rule of 20</source>
        <translation>Regola del 20</translation>
    </message>
    <message>
        <source>Rule of 22</source>
        <translation>Regola del 22</translation>
    </message>
    <message>
        <source>Key Cards</source>
        <translation>Carte chiave</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>Assi</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controlli</translation>
    </message>
    <message>
        <source>Trump for distribution points</source>
        <translation>Atout per i punti distribuzionali</translation>
    </message>
    <message>
        <source>Distribution Points</source>
        <translation>Punti distribuzionali</translation>
    </message>
    <message>
        <source>Dummy Points</source>
        <translation>Punti del morto</translation>
    </message>
    <message>
        <source>Declarer Points</source>
        <translation>Punti del giocante</translation>
    </message>
    <message>
        <source>Suit Requirements</source>
        <translation>Requisiti dei colori</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Top Honors</source>
        <translation>Onori maggiori</translation>
    </message>
    <message>
        <source>Always Deal</source>
        <translation>Dare sempre</translation>
    </message>
    <message>
        <source>Never Deal</source>
        <translation>Non dare mai</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valori</translation>
    </message>
    <message>
        <source>Balanced Distribution</source>
        <translation>Distribuzione bilanciata</translation>
    </message>
    <message>
        <source>Balanced Allowances</source>
        <translation>Eccezioni bilanciata</translation>
    </message>
    <message>
        <source>5422 Shape OK</source>
        <translation>Distribuzione 5422 ammessa</translation>
    </message>
    <message>
        <source>Singleton A, K, or Q</source>
        <translation>Singolo A, K o Q</translation>
    </message>
    <message>
        <source>Allow 6 card minor</source>
        <translation>Minore sesto ammesso</translation>
    </message>
    <message>
        <source>Allow 5 card Major</source>
        <translation>Nobile quinto ammesso</translation>
    </message>
    <message>
        <source>Relative Lengths</source>
        <translation>Lunghezze relative</translation>
    </message>
    <message>
        <source>Combined HCP</source>
        <translation>PO combinati</translation>
    </message>
</context>
<context>
    <name>vm::TPreVueForm</name>
    <message>
        <source>Preview Deals</source>
        <translation>Anteprima smazzate</translation>
    </message>
    <message>
        <source>Sort suit on</source>
        <translation>Ordina i colori per</translation>
    </message>
    <message>
        <source>Show Hand</source>
        <translation>Mostra mano</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Click columm header to sort.</source>
        <translation>Fare clic sull&apos;intestazione di colonna per ordinare.</translation>
    </message>
</context>
<context>
    <name>vm::TPrintAllForm</name>
    <message>
        <source>Print Display Options</source>
        <translation>Opzioni di visualizzazione</translation>
    </message>
    <message>
        <source>Info and results</source>
        <translation>Info e risultati</translation>
    </message>
    <message>
        <source>4 Color suit symbols</source>
        <translation>Simboli dei semi in 4 colori</translation>
    </message>
    <message>
        <source>Show HCP</source>
        <translation>Mostra PO</translation>
    </message>
    <message>
        <source>Show DD results</source>
        <translation>Mostra risultati DD</translation>
    </message>
    <message>
        <source>What Hands</source>
        <translation>Quali mani</translation>
    </message>
    <message>
        <source>What Deals</source>
        <translation>Quali smazzate</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>View Hands</source>
        <translation>Visualizza mani</translation>
    </message>
    <message>
        <source>North</source>
        <translation>Nord</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message>
        <source>South</source>
        <translation>Sud</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ovest</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Prior 25</source>
        <translation>25 precedenti</translation>
    </message>
    <message>
        <source>Next 25</source>
        <translation>25 successive</translation>
    </message>
    <message>
        <source>All Deals</source>
        <translation>Tutte le smazzate</translation>
    </message>
    <message>
        <source>Copying is not implemented</source>
        <translation>La copia non è disponibile</translation>
    </message>
</context>
<context>
    <name>vm::TRestrictForm</name>
    <message>
        <source>Define Hand Patterns</source>
        <translation>Definisci gli schemi della mano</translation>
    </message>
    <message>
        <source>Hand Definition Library</source>
        <translation>Archivio definizioni mano</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>All 13 cards must be dealt</source>
        <translation>Tutte le 13 carte devono essere date</translation>
    </message>
    <message>
        <source>Clear all cards</source>
        <translation>Cancella carte</translation>
    </message>
    <message>
        <source>Use Patterns</source>
        <translation>Usa schemi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Use Cards</source>
        <translation>Usa carte</translation>
    </message>
    <message>
        <source>Erase All Patterns</source>
        <translation>Cancella schemi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Next 5</source>
        <translation>Successivi 5</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Prior 5</source>
        <translation>Precedenti 5</translation>
    </message>
    <message>
        <source>Prior</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Pattern # %1 of %2</source>
        <translation>Schema %1 di %2</translation>
    </message>
</context>
<context>
    <name>vm::TVMMainUnit</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Read deals from bridge file</source>
        <translation>Leggi smazzate da file di bridge</translation>
    </message>
    <message>
        <source>Save deals to bridge file</source>
        <translation>Salva smazzate in file di bridge</translation>
    </message>
    <message>
        <source>Save deals to CSV</source>
        <translation>Salva smazzate in CSV</translation>
    </message>
    <message>
        <source>Print output</source>
        <translation>Stampa risultati</translation>
    </message>
    <message>
        <source>Save output to CSV file</source>
        <translation>Salva risultati in file CSV</translation>
    </message>
    <message>
        <source>Preview Deals</source>
        <translation>Anteprima smazzate</translation>
    </message>
    <message>
        <source>View/Print Deals</source>
        <translation>Mostra/stampa smazzate</translation>
    </message>
    <message>
        <source>Brute Force</source>
        <translation>Forza bruta</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <source>Total Point Adjustments</source>
        <translation>Correzioni dei punti totali</translation>
    </message>
    <message>
        <source>Project files</source>
        <translation>File di progetto</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Leggi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guida per l&apos;utente</translation>
    </message>
    <message>
        <source>About Vellomar</source>
        <translation>Informazioni su Vellomar</translation>
    </message>
    <message>
        <source>Opening Leads</source>
        <translation>Attacchi</translation>
    </message>
    <message>
        <source>Bidding Decisions</source>
        <translation>Decisioni licitative</translation>
    </message>
    <message>
        <source>Double-dummy results by DDS, the solver of Bo Haglund and Soren Hein</source>
        <translation>Risultati double dummy di DDS, il risolutore di Bo Haglund e Soren Hein</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>Mazziere</translation>
    </message>
    <message>
        <source>Vul</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Par Score</source>
        <translation>Punti par</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ness.</translation>
    </message>
    <message>
        <source>N-S</source>
        <translation>N-S</translation>
    </message>
    <message>
        <source>E-W</source>
        <translation>E-O</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>The deals of %1 cannot be read:</source>
        <extracomment>%1 is the file name of a deal database.</extracomment>
        <translation>Impossibile leggere le smazzate di %1:</translation>
    </message>
    <message>
        <source>These deals cannot be read and are not shown:</source>
        <translation>Queste smazzate non si possono leggere e non sono mostrate:</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>After a list of deal numbers; %1 counts the deals not listed.</extracomment>
        <translation>e altre %1</translation>
    </message>
    <message>
        <source>Spreadsheet Files</source>
        <extracomment>The file type of the save dialogs of the CSV commands (*.csv).</extracomment>
        <translation>Fogli di calcolo</translation>
    </message>
</context>
<context>
    <name>vm::UserGuideWindow</name>
    <message>
        <source>Vellomar - User Guide</source>
        <translation>Vellomar - Guida per l&apos;utente</translation>
    </message>
</context>
</TS>
