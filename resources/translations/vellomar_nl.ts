<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>bridgeconst</name>
    <message>
        <source>Tricks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spades</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N-S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>prjconst</name>
    <message>
        <source>Contract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pct. Made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N-S Ave. Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPs vs. XX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPs vs. Par</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ave. Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPs Vs. Par</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append to the end of this file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal(s) appended to file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only .sql or .pbn file types are allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PBN file written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace this existing file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation terminated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must be &lt;= number of deals in PBN file.... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Deals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening Leads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bidding Decisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totally Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule of 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule of 22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ex</source>
        <extracomment>Short for &quot;Excluded&quot; before a pattern the hand must not match.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must be at least 1 deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s must have exactly 13 cards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure the contract is correct then click &quot;Create Deals&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South can not use patterns when testing opening leads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After XXX million hands no deal was found to match your patterns. You can always terminate processing by hitting &lt;Esc&gt;. Continue searching? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing terminated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From %.0n deals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total time: %.2n seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results per minute: %.0n </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not a whole number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B Contract must be higher than A Contract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B Contract level must be higher than 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storing data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating DD Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DD calculations terminated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alert: North&apos;s total points based on %s as trump, not %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IMPs vs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>if -2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blast to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use RKC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjusted Total Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate Total Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North&apos;s %s range from %.0n to %.0n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North&apos;s %s range from %.1n to %.1n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down 2+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Totals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South&apos;s Exact Total Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North&apos;s Optimum Accept Value = x.x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or &lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <extracomment>After a point value: that value or more.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pattern set to totally random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both these file created:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close CVS file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file can not be written. Is it open in another program?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seq.</source>
        <extracomment>Short for &quot;Sequence&quot; (suit sorting order).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TPs</source>
        <extracomment>Short for &quot;Total Points&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Points - NT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Points - Suit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Suit Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honor adjustments - NT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honor adjustments - Suit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honor adjustments - Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results after %.0n deals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expected IMPS Won: Contract A  vs. Contract B</source>
        <extracomment>&quot;Contract A&quot; and &quot;Contract B&quot; stay as they are: the two contracts replace them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Suit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Suit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average IMPs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Deals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too few cards dealt to %s, pattern %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many cards dealt to %s, pattern %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too few %s dealt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many %s dealt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s can not be dealt to both %s and %s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same card dealt to two hands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is an Illegal Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Illegal range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values must be between nnn and mmm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Honor requirement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid combined HCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only 13 cards allowed per suit!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If one pattern defines an invitational contract, all patterns for that hand must.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Declarer must be North or South</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every definition must have at least one Included pattern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vm::BiddingPages</name>
    <message>
        <source>A Contract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B Contract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made exactly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made at least</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Bids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RKC Slam Try</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Declarer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys needed for slam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trump Q needed for slam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South&apos;s Exact Total Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average IMPs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pct. made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total deals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All IMPs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game try</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Suit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Suit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LTC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X if -2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vm::LeadGrid</name>
    <message>
        <source>Lead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pct</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vm::LeadsPage</name>
    <message>
        <source>Contract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vm::RunOptionsPanel</name>
    <message>
        <source>Vulnerability</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N-S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of deals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Deals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all hands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filtered from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vm::TAbout</name>
    <message>
        <source>About Vellomar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by the Vellomar team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With thanks to Pellaro for help in the development of this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vm::TAdjForm</name>
    <message>
        <source>Deduct 1 for an aceless hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 1 for 4 aces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 1 for 4 10s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 1 for (Aces + 10s) &gt;= 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract 1 for 4333 shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add 1 for 3 of the 5 honors in each suit that is 4+ long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add/Subtract 1 when As+Ts-Qs-Js is  &gt;2 / &lt;-2   (Bergen over/under rated honors)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Point Adjustments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Suit Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short  Suit Points only apply to suit contracts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether Dummy or Declarer Points apply is defined in each pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length Points (LP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One length point for every card over 4 in every suit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dummy Points with 3 trump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dummy Points with 4+ trump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Declarer Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Void</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Singleton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doubleton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Honor adjustments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Singleton A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Singleton K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Singleton Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Singleton J</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doubleton AK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doubleton AQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doubleton AJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doubleton KQ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doubleton KJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doubleton QJ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doubleton Ax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doubleton Kx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doubleton Qx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doubleton Jx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other adjustments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Points include:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vm::TBidBox</name>
    <message>
        <source>Contract</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vm::TDetailForm</name>
    <message>
        <source>A Contract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B Contract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vm::TPatternLibraryForm</name>
    <message>
        <source>Hand Pattern Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select hand pattern from Pattern Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name this hand pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select pattern</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vm::TPatternPage</name>
    <message>
        <source>Tech mode bid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Pattern should be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Included</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must meet </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No set rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule of 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule of 22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trump for distribution points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribution Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dummy Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Declarer Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suit Requirements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Honors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always Deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never Deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanced Distribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balanced Allowances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5422 Shape OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Singleton A, K, or Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow 6 card minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow 5 card Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relative Lengths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combined HCP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vm::TPreVueForm</name>
    <message>
        <source>Preview Deals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort suit on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click columm header to sort.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vm::TRestrictForm</name>
    <message>
        <source>Define Hand Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand Definition Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All 13 cards must be dealt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase All Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prior 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prior</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern # %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vm::TVMMainUnit</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read deals from bridge file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save deals to bridge file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save deals to CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save output to CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Deals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View/Print Deals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brute Force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Point Adjustments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Vellomar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening Leads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bidding Decisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-dummy results by DDS, the solver of Bo Haglund and Soren Hein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
