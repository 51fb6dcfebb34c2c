<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>bridgeconst</name>
    <message>
        <source>Tricks</source>
        <translation>墩数</translation>
    </message>
    <message>
        <source>N</source>
        <translation>北</translation>
    </message>
    <message>
        <source>E</source>
        <translation>东</translation>
    </message>
    <message>
        <source>S</source>
        <translation>南</translation>
    </message>
    <message>
        <source>W</source>
        <translation>西</translation>
    </message>
    <message>
        <source>North</source>
        <translation>北</translation>
    </message>
    <message>
        <source>East</source>
        <translation>东</translation>
    </message>
    <message>
        <source>South</source>
        <translation>南</translation>
    </message>
    <message>
        <source>West</source>
        <translation>西</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>梅花</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>方块</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>红心</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>黑桃</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>不叫</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无局</translation>
    </message>
    <message>
        <source>N-S</source>
        <translation>南北</translation>
    </message>
    <message>
        <source>E-W</source>
        <translation>东西</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>双方</translation>
    </message>
</context>
<context>
    <name>prjconst</name>
    <message>
        <source>Contract</source>
        <translation>定约</translation>
    </message>
    <message>
        <source>Pct. Made</source>
        <translation>完成率</translation>
    </message>
    <message>
        <source>N-S Ave. Score</source>
        <translation>南北平均得分</translation>
    </message>
    <message>
        <source>IMPs vs. XX</source>
        <translation>IMP对 XX</translation>
    </message>
    <message>
        <source>IMPs vs. Par</source>
        <translation>对Par的IMP</translation>
    </message>
    <message>
        <source>Deals</source>
        <translation>副数</translation>
    </message>
    <message>
        <source>Ave. Score</source>
        <translation>平均得分</translation>
    </message>
    <message>
        <source>IMPs Vs. Par</source>
        <translation>对Par的IMP</translation>
    </message>
    <message>
        <source>Append to the end of this file: </source>
        <translation>追加到此文件末尾：</translation>
    </message>
    <message>
        <source>Deal(s) appended to file</source>
        <translation>牌局已追加到文件</translation>
    </message>
    <message>
        <source>Only .sql or .pbn file types are allowed</source>
        <translation>只允许 .sql 或 .pbn 文件类型</translation>
    </message>
    <message>
        <source>PBN file written</source>
        <translation>PBN文件已写入</translation>
    </message>
    <message>
        <source>Replace this existing file</source>
        <translation>替换此已有文件</translation>
    </message>
    <message>
        <source>Calculation terminated</source>
        <translation>计算已终止</translation>
    </message>
    <message>
        <source>Deal error</source>
        <translation>牌局错误</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Must be &lt;= number of deals in PBN file.... </source>
        <translation>必须不大于PBN文件中的牌局数…… </translation>
    </message>
    <message>
        <source>Create Deals</source>
        <translation>生成牌局</translation>
    </message>
    <message>
        <source>Opening Leads</source>
        <translation>首攻</translation>
    </message>
    <message>
        <source>Bidding Decisions</source>
        <translation>叫牌决策</translation>
    </message>
    <message>
        <source>Totally Random</source>
        <translation>完全随机</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Rule of 20</source>
        <translation>20规则</translation>
    </message>
    <message>
        <source>Rule of 22</source>
        <translation>22规则</translation>
    </message>
    <message>
        <source>Ex</source>
        <extracomment>Short for &quot;Excluded&quot; before a pattern the hand must not match.</extracomment>
        <translation>排除</translation>
    </message>
    <message>
        <source>Must be at least 1 deal</source>
        <translation>至少需要1副牌</translation>
    </message>
    <message>
        <source>%s must have exactly 13 cards.</source>
        <translation>%s必须正好有13张牌。</translation>
    </message>
    <message>
        <source>Make sure the contract is correct then click &quot;Create Deals&quot;</source>
        <translation>请确认定约无误，然后点击“生成牌局”</translation>
    </message>
    <message>
        <source>South can not use patterns when testing opening leads.</source>
        <translation>测试首攻时，南不能使用条件。</translation>
    </message>
    <message>
        <source>After XXX million hands no deal was found to match your patterns. You can always terminate processing by hitting &lt;Esc&gt;. Continue searching? </source>
        <translation>已试过 XXX 百万副牌，仍没有找到符合您牌型条件的牌。您随时可以按 &lt;Esc&gt; 终止处理。继续搜索吗？</translation>
    </message>
    <message>
        <source>Processing terminated</source>
        <translation>处理已终止</translation>
    </message>
    <message>
        <source>From %.0n deals</source>
        <translation>共 %.0n 副牌</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Total time: %.2n seconds</source>
        <translation>总时间：%.2n 秒</translation>
    </message>
    <message>
        <source>Results per minute: %.0n </source>
        <translation>每分钟结果数：%.0n </translation>
    </message>
    <message>
        <source>&quot;%s&quot; is not a whole number</source>
        <translation>“%s”不是整数</translation>
    </message>
    <message>
        <source>B Contract must be higher than A Contract</source>
        <translation>B定约必须高于A定约</translation>
    </message>
    <message>
        <source>B Contract level must be higher than 1</source>
        <translation>B定约的阶数必须高于1</translation>
    </message>
    <message>
        <source>Storing data</source>
        <translation>正在保存数据</translation>
    </message>
    <message>
        <source>Calculating DD Results</source>
        <translation>正在计算双明手结果</translation>
    </message>
    <message>
        <source>DD calculations terminated</source>
        <translation>双明手计算已终止</translation>
    </message>
    <message>
        <source>Alert: North&apos;s total points based on %s as trump, not %s</source>
        <translation>注意：北的总点力是按%s为将牌计算的，而不是%s</translation>
    </message>
    <message>
        <source>IMPs vs.</source>
        <translation>IMP对</translation>
    </message>
    <message>
        <source>if -2</source>
        <translation>宕2时</translation>
    </message>
    <message>
        <source>Trump</source>
        <translation>将牌</translation>
    </message>
    <message>
        <source>Blast to</source>
        <translation>直接叫到</translation>
    </message>
    <message>
        <source>Use RKC</source>
        <translation>使用RKC</translation>
    </message>
    <message>
        <source>Total Points</source>
        <translation>总点力</translation>
    </message>
    <message>
        <source>Adjusted Total Points</source>
        <translation>调整后总点力</translation>
    </message>
    <message>
        <source>Cover Cards</source>
        <translation>覆盖张</translation>
    </message>
    <message>
        <source>LTC</source>
        <translation>输墩数</translation>
    </message>
    <message>
        <source>Calculate Total Points</source>
        <translation>计算总点力</translation>
    </message>
    <message>
        <source>Calculating values</source>
        <translation>正在计算数值</translation>
    </message>
    <message>
        <source>North&apos;s %s range from %.0n to %.0n</source>
        <translation>北的%s范围从 %.0n 到 %.0n</translation>
    </message>
    <message>
        <source>North&apos;s %s range from %.1n to %.1n</source>
        <translation>北的%s范围从 %.1n 到 %.1n</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>邀叫</translation>
    </message>
    <message>
        <source>Down 2+</source>
        <translation>宕2墩以上</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>合计</translation>
    </message>
    <message>
        <source>South&apos;s Exact Total Points</source>
        <translation>南的确切总点力</translation>
    </message>
    <message>
        <source>North&apos;s Optimum Accept Value = x.x</source>
        <translation>北的最佳接受值 = x.x</translation>
    </message>
    <message>
        <source>or &lt;</source>
        <translation>或更少</translation>
    </message>
    <message>
        <source>+</source>
        <extracomment>After a point value: that value or more.</extracomment>
        <translation>+</translation>
    </message>
    <message>
        <source>Illegal value</source>
        <translation>无效的数值</translation>
    </message>
    <message>
        <source>North&apos;s Total Points</source>
        <translation>北的总点力</translation>
    </message>
    <message>
        <source>North&apos;s Adjusted Total Points</source>
        <translation>北的调整后总点力</translation>
    </message>
    <message>
        <source>North&apos;s Cover Cards</source>
        <translation>北的覆盖张</translation>
    </message>
    <message>
        <source>North&apos;s LTC</source>
        <translation>北的输墩数</translation>
    </message>
    <message>
        <source>Accept %s</source>
        <extracomment>Over the accept values: %s is the contract North bids when he accepts.</extracomment>
        <translation>接受%s</translation>
    </message>
    <message>
        <source>pattern set to totally random</source>
        <translation>条件已设为完全随机</translation>
    </message>
    <message>
        <source>Both these file created:</source>
        <translation>已创建以下两个文件：</translation>
    </message>
    <message>
        <source>%1 deals read from %2</source>
        <translation>已从 %2 读取 %1 副牌</translation>
    </message>
    <message>
        <source>Close CVS file</source>
        <translation>请关闭CSV文件</translation>
    </message>
    <message>
        <source>The file can not be written. Is it open in another program?</source>
        <translation>无法写入该文件。它是否在另一个程序中打开？</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>All 4</source>
        <translation>全部4家</translation>
    </message>
    <message>
        <source>Seq.</source>
        <extracomment>Short for &quot;Sequence&quot; (suit sorting order).</extracomment>
        <translation>顺序</translation>
    </message>
    <message>
        <source>HCP</source>
        <translation>大牌点</translation>
    </message>
    <message>
        <source>TPs</source>
        <extracomment>Short for &quot;Total Points&quot;.</extracomment>
        <translation>总点</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>牌型</translation>
    </message>
    <message>
        <source>Long Points - NT</source>
        <translation>长度点 - 无将</translation>
    </message>
    <message>
        <source>Long Points - Suit</source>
        <translation>长度点 - 有将</translation>
    </message>
    <message>
        <source>Short Suit Points</source>
        <translation>短套点</translation>
    </message>
    <message>
        <source>Honor adjustments - NT</source>
        <translation>大牌调整 - 无将</translation>
    </message>
    <message>
        <source>Honor adjustments - Suit</source>
        <translation>大牌调整 - 有将</translation>
    </message>
    <message>
        <source>Honor adjustments - Other</source>
        <translation>大牌调整 - 其他</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Leads</source>
        <translation>首攻</translation>
    </message>
    <message>
        <source>Set %</source>
        <translation>宕率%</translation>
    </message>
    <message>
        <source>Results after %.0n deals</source>
        <translation>%.0n 副牌后的结果</translation>
    </message>
    <message>
        <source>Expected IMPS Won: Contract A  vs. Contract B</source>
        <extracomment>&quot;Contract A&quot; and &quot;Contract B&quot; stay as they are: the two contracts replace them.</extracomment>
        <translation>预期赢得IMP：Contract A  对 Contract B</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>实力</translation>
    </message>
    <message>
        <source>Long Suit</source>
        <translation>长套</translation>
    </message>
    <message>
        <source>Short Suit</source>
        <translation>短套</translation>
    </message>
    <message>
        <source>Average IMPs</source>
        <translation>平均IMP</translation>
    </message>
    <message>
        <source>Average Score</source>
        <translation>平均得分</translation>
    </message>
    <message>
        <source>Total Deals</source>
        <translation>总副数</translation>
    </message>
    <message>
        <source>Too few cards dealt to %s, pattern %d</source>
        <translation>发给%s的牌太少，条件 %d</translation>
    </message>
    <message>
        <source>Too many cards dealt to %s, pattern %d</source>
        <translation>发给%s的牌太多，条件 %d</translation>
    </message>
    <message>
        <source>Too few %s dealt</source>
        <translation>%s发得太少</translation>
    </message>
    <message>
        <source>Too many %s dealt</source>
        <translation>%s发得太多</translation>
    </message>
    <message>
        <source>%s can not be dealt to both %s and %s.</source>
        <translation>%s 不能同时发给%s和%s。</translation>
    </message>
    <message>
        <source>Same card dealt to two hands</source>
        <translation>同一张牌发给了两家</translation>
    </message>
    <message>
        <source>is an Illegal Card</source>
        <translation>不是有效的牌</translation>
    </message>
    <message>
        <source>Illegal range</source>
        <translation>无效的范围</translation>
    </message>
    <message>
        <source>Values must be between nnn and mmm</source>
        <translation>数值必须在 nnn 与 mmm 之间</translation>
    </message>
    <message>
        <source>Invalid Honor requirement</source>
        <translation>无效的大牌要求</translation>
    </message>
    <message>
        <source>Invalid combined HCP</source>
        <translation>无效的组合大牌点</translation>
    </message>
    <message>
        <source>Only 13 cards allowed per suit!</source>
        <translation>每门花色最多13张牌！</translation>
    </message>
    <message>
        <source>If one pattern defines an invitational contract, all patterns for that hand must.</source>
        <translation>如果一个条件规定了邀叫定约，这家的所有条件都必须规定。</translation>
    </message>
    <message>
        <source>Declarer must be North or South</source>
        <translation>庄家必须是北或南</translation>
    </message>
    <message>
        <source>Every definition must have at least one Included pattern</source>
        <translation>每个定义至少要有一个“包含”条件</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Translated by</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>(the deal has no cards)</source>
        <extracomment>Stands for the cards of a deal whose deal text is empty.</extracomment>
        <translation>（该牌局没有牌）</translation>
    </message>
    <message>
        <source>%1 more deals with errors were left without a table</source>
        <extracomment>%1 is a count of deals.</extracomment>
        <translation>另有 %1 副错误牌局没有双明手表</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>Ends a message that shows the first few of many problems; %1 counts the rest.</extracomment>
        <translation>另有 %1 条</translation>
    </message>
    <message>
        <source>Stopping: the deals being solved are finished first</source>
        <translation>正在停止：先完成正在求解的牌局</translation>
    </message>
    <message>
        <source>%d of %d deals have no double-dummy results and are left out</source>
        <extracomment>The two %d: deals without results, deals read.</extracomment>
        <translation>%d 副（共 %d 副）牌局没有双明手结果，未计入</translation>
    </message>
    <message>
        <source>No figures: Esc stopped their calculation before the last deal.</source>
        <translation>无数据：在最后一副牌之前已按 Esc 停止计算。</translation>
    </message>
    <message>
        <source>%2 is given to both %3 and %4.</source>
        <translation>%2 同时发给了%3和%4。</translation>
    </message>
    <message>
        <source>Cards are typed as A K Q J T 9 8 7 6 5 4 3 2: the ten is T.</source>
        <translation>牌按 A K Q J T 9 8 7 6 5 4 3 2 输入：10 写作 T。</translation>
    </message>
    <message>
        <source>%1: %2
A range is typed as a-b, a+ or a, for example 12-14, 12+ or 12.</source>
        <translation>%1: %2
范围写作 a-b、a+ 或 a，例如 12-14、12+ 或 12。</translation>
    </message>
    <message>
        <source>%3: %4</source>
        <translation>%3: %4</translation>
    </message>
    <message>
        <source>%1 cards were typed; the suit keeps its cards.</source>
        <translation>输入了 %1 张牌；该花色保留原有的牌。</translation>
    </message>
    <message>
        <source>%1 deals read from %2, analysed under Bidding Decisions</source>
        <extracomment>Shown when a file is read while Opening Leads is shown; the window then shows Bidding Decisions.</extracomment>
        <translation>已从 %2 读取 %1 副牌，在叫牌决策下分析</translation>
    </message>
    <message>
        <source>The low end nnn is above the high end mmm</source>
        <translation>下限 nnn 高于上限 mmm</translation>
    </message>
    <message>
        <source>The SQL file of the same name beside this file cannot be replaced (it is read-only). The deals are read into the work database; save them to another file to keep the results:</source>
        <extracomment>Followed on the next line by the name of the SQL file.</extracomment>
        <translation>此文件旁边的同名 SQL 文件无法替换（该文件为只读）。牌局已读入工作数据库；请将其保存到另一个文件以保留结果：</translation>
    </message>
    <message>
        <source>These values of the options file %1 cannot be used; the default is taken for each:</source>
        <extracomment>%1 is the options file; a list of its values that cannot be used follows.</extracomment>
        <translation>选项文件 %1 中的这些值无法使用；每项均采用默认值：</translation>
    </message>
    <message>
        <source>These values of the project file %1 cannot be used; each setting they stand for stays as it was:</source>
        <extracomment>%1 is the project file; a list of its values that cannot be used follows.</extracomment>
        <translation>项目文件 %1 中的这些值无法使用；它们对应的每项设置保持原样：</translation>
    </message>
    <message>
        <source>[%1] %2 = %3: accepted is %4</source>
        <extracomment>One value of a settings file: %1 its section, %2 its key, %3 the value, %4 what the key accepts.</extracomment>
        <translation>[%1] %2 = %3：可接受的是%4</translation>
    </message>
    <message>
        <source>[%1] %2 is missing</source>
        <extracomment>%1 a section of a settings file, %2 a key it lacks.</extracomment>
        <translation>[%1] 缺少 %2</translation>
    </message>
    <message>
        <source>[%1] is not in the file</source>
        <extracomment>%1 a section of a settings file.</extracomment>
        <translation>文件中没有 [%1]</translation>
    </message>
    <message>
        <source>The file %1 holds no project of Vellomar; nothing was changed.</source>
        <translation>文件 %1 不包含 Vellomar 的项目；未作任何更改。</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <extracomment>What a setting accepts; %1 and %2 are numbers.</extracomment>
        <translation>%1 到 %2 之间的整数</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>一个整数</translation>
    </message>
    <message>
        <source>four whole numbers separated by commas (left, top, right, bottom)</source>
        <translation>用逗号分隔的四个整数（左、上、右、下）</translation>
    </message>
    <message>
        <source>40 whole numbers from %1 to %2, separated by commas</source>
        <translation>用逗号分隔的 40 个整数，每个在 %1 到 %2 之间</translation>
    </message>
    <message>
        <source>a contract such as 4SN: a level from %1 to 7, a strain C, D, H, S or N, a declarer N, E, S or W, then X or XX when doubled or redoubled</source>
        <extracomment>The letters C, D, H, S, N, E, W and X are those of the file and stay as they are; %1 is the lowest level.</extracomment>
        <translation>如 4SN 的定约：阶数 %1 到 7，花色 C、D、H、S 或 N，庄家 N、E、S 或 W，加倍或再加倍时接 X 或 XX</translation>
    </message>
    <message>
        <source>a contract declared by East such as 4SE: a level from 1 to 7, a strain C, D, H, S or N, the declarer E, then X or XX when doubled or redoubled</source>
        <extracomment>The letters C, D, H, S, N, E and X are those of the file and stay as they are.</extracomment>
        <translation>由东家做庄的定约，如 4SE：阶数 1 到 7，花色 C、D、H、S 或 N，庄家 E，加倍或再加倍时接 X 或 XX</translation>
    </message>
    <message>
        <source>a pattern of 48 fields separated by commas</source>
        <translation>由逗号分隔的 48 个字段组成的条件</translation>
    </message>
    <message>
        <source>a range within %1 to %2, written a-b, a+ or a</source>
        <translation>%1 到 %2 之内的范围，写作 a-b、a+ 或 a</translation>
    </message>
    <message>
        <source>- or two digits cn: at least c of the n highest cards, c from 1 to n, n at most 5</source>
        <translation>- 或两位数字 cn：n 张最大的牌中至少 c 张，c 为 1 到 n，n 至多为 5</translation>
    </message>
    <message>
        <source>rank letters 2 to 9, T, J, Q, K and A, each once</source>
        <extracomment>The rank letters T, J, Q, K and A are those of the file and stay as they are.</extracomment>
        <translation>牌点字母 2 到 9、T、J、Q、K 和 A，每个一次</translation>
    </message>
    <message>
        <source>-, or a or a-b with a at most 20 and b not below a</source>
        <translation>-，或 a 或 a-b，a 至多为 20，b 不小于 a</translation>
    </message>
    <message>
        <source>- or a contract such as 4SN</source>
        <translation>- 或如 4SN 的定约</translation>
    </message>
    <message>
        <source>The options file %1 cannot be read: it holds no options of Vellomar. Vellomar starts with its default options.</source>
        <translation>无法读取选项文件 %1：其中没有 Vellomar 的选项。Vellomar 以默认选项启动。</translation>
    </message>
    <message>
        <source>The options file %1 cannot be read: it holds no options of Vellomar. It is kept as %2, and Vellomar starts with its default options.</source>
        <extracomment>%1 is the options file, %2 the copy of it that is kept.</extracomment>
        <translation>无法读取选项文件 %1：其中没有 Vellomar 的选项。该文件已保留为 %2，Vellomar 以默认选项启动。</translation>
    </message>
    <message>
        <source>The Game table of this file lacks columns the program keeps (%1); they read as &quot;?&quot;. The file stays as it is: its deals are shown and analysed in a copy; save them to keep the results:</source>
        <extracomment>%1 lists the missing column names, as &quot;Date, South&quot;; followed on the next line by the file&apos;s name.</extracomment>
        <translation>此文件的 Game 表缺少程序使用的列（%1）；这些列读作“?”。文件保持原样：其牌局在副本中显示和分析；请保存以保留结果：</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written. &quot;Create Deals&quot; keeps its deals there and cannot be used, and the options and the hand definition library are not saved. Bridge files can still be read and analysed where their own folder can be written, and project files read and saved in other folders.</source>
        <extracomment>%1 is the folder where the program keeps its options, pattern library and work database.</extracomment>
        <translation>无法写入数据文件夹 %1。“生成牌局”需要在其中保存牌局，因此无法使用；选项和手牌定义库也不会保存。位于可写文件夹中的桥牌文件仍可读取和分析，项目文件仍可在其他文件夹中读取和保存。</translation>
    </message>
    <message>
        <source>&quot;Create Deals&quot; needs the data folder %1 for its deals, and that folder cannot be written.</source>
        <translation>“生成牌局”需要用数据文件夹 %1 保存牌局，但该文件夹无法写入。</translation>
    </message>
    <message>
        <source>This file cannot be changed (it is read-only). Its deals are shown and analysed in a copy; save them to another file to keep the results:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>此文件无法修改（只读）。其牌局在副本中显示和分析；请将其保存到另一个文件以保留结果：</translation>
    </message>
    <message>
        <source>The folder of this file cannot be written (it is read-only). Its deals are read into the work database; save them to another file to keep the results:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>此文件所在的文件夹无法写入（只读）。其牌局已读入工作数据库；请将其保存到另一个文件以保留结果：</translation>
    </message>
    <message>
        <source>This file cannot be changed where it is, and the data folder %1, where its deals would otherwise be worked on in a copy, cannot be written either. Copy the file into a folder that can be written to read it:</source>
        <extracomment>%1 is the data folder; followed on the next line by the file&apos;s name.</extracomment>
        <translation>此文件在其所在位置无法修改，而本应在其中以副本处理其牌局的数据文件夹 %1 也无法写入。请将该文件复制到可写入的文件夹后再读取：</translation>
    </message>
    <message>
        <source>The file was not written and stays as it was:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>文件未写入，保持原样：</translation>
    </message>
    <message>
        <source>The file holds only the deals written before the stop:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>文件只包含中止前写入的牌局：</translation>
    </message>
    <message>
        <source>Reading stopped: nothing of this file was read, the deals open before stay open:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>读取已中止：此文件未读取任何内容，之前打开的牌局保持打开：</translation>
    </message>
    <message>
        <source>This file stores its text in UTF-16; the program keeps its deal files in UTF-8. The file stays as it is: its deals are shown and analysed in a copy; save them to keep the results:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>此文件以 UTF-16 存储文本；本程序的牌局文件使用 UTF-8。文件保持原样：其牌局在副本中显示和分析；请保存以保留结果：</translation>
    </message>
    <message>
        <source>The file %1 is locked: another program, or another copy of this one, is writing it. The double-dummy tables just solved for %2 deals are kept. Store them now? Answer Yes once the other program has finished, No to give them up.</source>
        <extracomment>A Yes/No question. %1 is the file&apos;s full name, %2 a count of deals.</extracomment>
        <translation>文件 %1 已被锁定：另一个程序或本程序的另一个副本正在写入它。刚为 %2 副牌求得的双明手表已保留。现在保存吗？请在另一个程序完成后回答“是”，回答“否”则放弃它们。</translation>
    </message>
    <message>
        <source>The double-dummy tables solved for %2 deals were not stored: the file %1 is locked. The next pass solves them again.</source>
        <extracomment>%1 is the file&apos;s full name, %2 a count of deals.</extracomment>
        <translation>为 %2 副牌求得的双明手表未能保存：文件 %1 已被锁定。下一轮计算将重新求解。</translation>
    </message>
    <message>
        <source>The file %1 is locked: another program, or another copy of this one, is writing it. Try again when it has finished.</source>
        <extracomment>%1 names the file.</extracomment>
        <translation>文件 %1 已被锁定：另一个程序或本程序的另一个副本正在写入它。请在它完成后再试。</translation>
    </message>
    <message>
        <source>Database error in %1:</source>
        <extracomment>%1 names the file; the database&apos;s own reason, in English, follows on the next line.</extracomment>
        <translation>%1 中的数据库错误：</translation>
    </message>
    <message>
        <source>Deals can be appended to SQL files only:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>牌局只能追加到 SQL 文件：</translation>
    </message>
    <message>
        <source>A file cannot be appended to itself:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>文件不能追加到其自身：</translation>
    </message>
    <message>
        <source>The deals cannot be saved over the database that is open:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>牌局不能保存覆盖当前打开的数据库：</translation>
    </message>
    <message>
        <source>File not found:  %1</source>
        <extracomment>%1 names the file.</extracomment>
        <translation>找不到文件：  %1</translation>
    </message>
    <message>
        <source>The deal database %1 cannot be created</source>
        <extracomment>%1 names the file; the reason of the database or the system follows on the next line.</extracomment>
        <translation>无法创建牌局数据库 %1</translation>
    </message>
    <message>
        <source>The deal database %1 cannot be opened</source>
        <extracomment>%1 names the file; the reason of the database or the system follows on the next line.</extracomment>
        <translation>无法打开牌局数据库 %1</translation>
    </message>
    <message>
        <source>The deal database %1 cannot be replaced</source>
        <extracomment>%1 names the file; the reason of the system follows on the next line.</extracomment>
        <translation>无法替换牌局数据库 %1</translation>
    </message>
    <message>
        <source>The deal database %1 cannot be brought up to date</source>
        <extracomment>%1 names the file; the reason of the database follows on the next line.</extracomment>
        <translation>无法更新牌局数据库 %1</translation>
    </message>
    <message>
        <source>The deal database %1 cannot be brought up to date (%2). Its deals are read as they are, for reading only.</source>
        <extracomment>%1 names the file, %2 is the database&apos;s reason in English (most often a full disk).</extracomment>
        <translation>无法更新牌局数据库 %1（%2）。其牌局按原样以只读方式读取。</translation>
    </message>
    <message>
        <source>The file %1 is not a deal database</source>
        <extracomment>%1 names the file; why follows on the next line.</extracomment>
        <translation>文件 %1 不是牌局数据库</translation>
    </message>
    <message>
        <source>The file %1 is damaged</source>
        <extracomment>%1 names the file; the database&apos;s findings follow on the next line.</extracomment>
        <translation>文件 %1 已损坏</translation>
    </message>
    <message>
        <source>The file %1 is damaged or not a deal database</source>
        <extracomment>%1 names the file; the reason of the database follows on the next line.</extracomment>
        <translation>文件 %1 已损坏或不是牌局数据库</translation>
    </message>
    <message>
        <source>it cannot be read</source>
        <extracomment>Why a file is not a deal database; follows &quot;The file ... is not a deal database:&quot; on a line of its own.</extracomment>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <extracomment>Why a file is not a deal database; follows &quot;The file ... is not a deal database:&quot; on a line of its own.</extracomment>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>it is not an SQLite database</source>
        <extracomment>Why a file is not a deal database; follows &quot;The file ... is not a deal database:&quot; on a line of its own.</extracomment>
        <translation>不是 SQLite 数据库</translation>
    </message>
    <message>
        <source>PBN Bridge File</source>
        <extracomment>A file type of the save dialog (*.pbn).</extracomment>
        <translation>PBN桥牌文件</translation>
    </message>
    <message>
        <source>SQL Bridge File</source>
        <extracomment>A file type of the save dialog (*.sql).</extracomment>
        <translation>SQL桥牌文件</translation>
    </message>
    <message>
        <source>Bridge File</source>
        <extracomment>The file type of the open dialog of &quot;Read deals from bridge file&quot; (PBN, LIN and SQL files).</extracomment>
        <translation>桥牌文件</translation>
    </message>
    <message>
        <source>Initialization file</source>
        <extracomment>The file type of the open dialog of the project files&apos; &quot;Read&quot; (*.ini).</extracomment>
        <translation>初始化文件</translation>
    </message>
    <message>
        <source>Initialization File</source>
        <extracomment>The file type of the save dialog of the project files&apos; &quot;Save&quot; (*.ini).</extracomment>
        <translation>初始化文件</translation>
    </message>
    <message>
        <source>Closing: the deals being solved are finished first</source>
        <extracomment>Shown when the window is closed while deals are solved; it closes once they are.</extracomment>
        <translation>正在关闭：先完成正在求解的牌局</translation>
    </message>
    <message>
        <source>The file was written in full before the stop:</source>
        <extracomment>Followed on the next line by the file&apos;s name: an SQL file, written whole although Esc was pressed.</extracomment>
        <translation>文件在中止前已完整写入：</translation>
    </message>
    <message>
        <source>a whole number of at least %1</source>
        <extracomment>What a setting accepts; %1 is a number.</extracomment>
        <translation>至少为 %1 的整数</translation>
    </message>
    <message>
        <source>one of %1, the languages the Language menu offers</source>
        <extracomment>What the Language setting accepts; %1 is a list of numbers such as &quot;0, 4, 5&quot;.</extracomment>
        <translation>%1 之一，即“语言”菜单提供的语言</translation>
    </message>
    <message>
        <source>The name &quot;%s&quot; cannot be used: it stands for a hand without a definition, and a hand of that name would lose its patterns at the next start.</source>
        <translation>名称“%s”不能使用：它表示没有定义的手牌，使用此名称的手牌将在下次启动时丢失其牌型。</translation>
    </message>
    <message>
        <source>The deals cannot be appended to this file: too few deal numbers are left after its highest one:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>无法将牌局追加到此文件：其最大牌局编号之后剩余的编号太少：</translation>
    </message>
    <message>
        <source>This file was not made by this program: its tables are laid out otherwise. The file stays as it is: its deals are shown and analysed in a copy; save them to keep the results:</source>
        <extracomment>Followed on the next line by the file&apos;s name.</extracomment>
        <translation>此文件不是由本程序创建的：其表的结构不同。该文件保持原样：其牌局在副本中显示和分析；请保存它们以保留结果：</translation>
    </message>
    <message>
        <source>The deals of this file are shown as it holds them, and the file stays as it is. They cannot be analysed: the program works on them in a copy in the data folder %1, which cannot be written. To analyse them, save them as an SQL file into a folder that can be written, and read that file:</source>
        <extracomment>%1 is the data folder; followed on the next line by the file&apos;s name.</extracomment>
        <translation>此文件的牌局按文件所含内容显示，文件保持原样。它们无法分析：程序在数据文件夹 %1 中的副本里处理它们，而该文件夹无法写入。要分析它们，请将其另存为 SQL 文件到可写入的文件夹，然后读取该文件：</translation>
    </message>
    <message>
        <source>This file was made elsewhere and stays as it is: the program reads its deals only in a copy in the data folder %1, which cannot be written. Make the data folder writable to read the file:</source>
        <extracomment>%1 is the data folder; followed on the next line by the file&apos;s name.</extracomment>
        <translation>此文件由其他程序创建，保持原样：程序只在数据文件夹 %1 中的副本里读取其牌局，而该文件夹无法写入。请使数据文件夹可写入后再读取该文件：</translation>
    </message>
</context>
<context>
    <name>vm::BiddingPages</name>
    <message>
        <source>A Contract</source>
        <translation>A定约</translation>
    </message>
    <message>
        <source>B Contract</source>
        <translation>B定约</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Made exactly</source>
        <translation>正好完成</translation>
    </message>
    <message>
        <source>Made at least</source>
        <translation>至少完成</translation>
    </message>
    <message>
        <source>Compare Bids</source>
        <translation>比较定约</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>邀叫</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>RKC Slam Try</source>
        <translation>RKC满贯试探</translation>
    </message>
    <message>
        <source>North</source>
        <translation>北</translation>
    </message>
    <message>
        <source>East</source>
        <translation>东</translation>
    </message>
    <message>
        <source>South</source>
        <translation>南</translation>
    </message>
    <message>
        <source>West</source>
        <translation>西</translation>
    </message>
    <message>
        <source>Declarer</source>
        <translation>庄家</translation>
    </message>
    <message>
        <source>Keys needed for slam</source>
        <translation>满贯所需关键张</translation>
    </message>
    <message>
        <source>Trump Q needed for slam</source>
        <translation>满贯需要将牌Q</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>South&apos;s Exact Total Points</source>
        <translation>南的确切总点力</translation>
    </message>
    <message>
        <source>Table data</source>
        <translation>表格数据</translation>
    </message>
    <message>
        <source>Average IMPs</source>
        <translation>平均IMP</translation>
    </message>
    <message>
        <source>Average score</source>
        <translation>平均得分</translation>
    </message>
    <message>
        <source>Pct. made</source>
        <translation>完成率</translation>
    </message>
    <message>
        <source>Total deals</source>
        <translation>总副数</translation>
    </message>
    <message>
        <source>All IMPs</source>
        <translation>全部IMP</translation>
    </message>
    <message>
        <source>Game try</source>
        <translation>成局试探</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>实力</translation>
    </message>
    <message>
        <source>Long Suit</source>
        <translation>长套</translation>
    </message>
    <message>
        <source>Short Suit</source>
        <translation>短套</translation>
    </message>
    <message>
        <source>Cover Cards</source>
        <translation>覆盖张</translation>
    </message>
    <message>
        <source>LTC</source>
        <translation>输墩数</translation>
    </message>
    <message>
        <source>Total Points</source>
        <translation>总点力</translation>
    </message>
    <message>
        <source>X if -2</source>
        <translation>宕2加倍</translation>
    </message>
</context>
<context>
    <name>vm::LeadGrid</name>
    <message>
        <source>Lead</source>
        <translation>首攻</translation>
    </message>
    <message>
        <source>Pct</source>
        <translation>百分比</translation>
    </message>
</context>
<context>
    <name>vm::LeadsPage</name>
    <message>
        <source>Contract</source>
        <translation>定约</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>结果</translation>
    </message>
</context>
<context>
    <name>vm::RunOptionsPanel</name>
    <message>
        <source>Vulnerability</source>
        <translation>局况</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无局</translation>
    </message>
    <message>
        <source>N-S</source>
        <translation>南北</translation>
    </message>
    <message>
        <source>E-W</source>
        <translation>东西</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>双方</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>发牌人</translation>
    </message>
    <message>
        <source>North</source>
        <translation>北</translation>
    </message>
    <message>
        <source>East</source>
        <translation>东</translation>
    </message>
    <message>
        <source>South</source>
        <translation>南</translation>
    </message>
    <message>
        <source>West</source>
        <translation>西</translation>
    </message>
    <message>
        <source>Number of deals</source>
        <translation>牌局数</translation>
    </message>
    <message>
        <source>Create Deals</source>
        <translation>生成牌局</translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>分析</translation>
    </message>
    <message>
        <source>Clear all hands</source>
        <translation>清除四手牌</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>捐助</translation>
    </message>
    <message>
        <source>Filtered from</source>
        <translation>筛选自</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>总时间</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>求解时间</translation>
    </message>
</context>
<context>
    <name>vm::SheetPrint</name>
    <message>
        <source>Page %1</source>
        <translation>第 %1 页</translation>
    </message>
    <message>
        <source>The printer cannot be used.</source>
        <translation>无法使用打印机。</translation>
    </message>
    <message>
        <source>The pages could not be printed.</source>
        <translation>无法打印这些页面。</translation>
    </message>
</context>
<context>
    <name>vm::TAbout</name>
    <message>
        <source>About Vellomar</source>
        <translation>关于 Vellomar</translation>
    </message>
    <message>
        <source>by the Vellomar team</source>
        <translation>Vellomar 团队</translation>
    </message>
    <message>
        <source>With thanks to Pellaro for help in the development of this program.</source>
        <translation>感谢 Pellaro 对本程序开发的帮助。</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Translations</source>
        <translation>翻译</translation>
    </message>
</context>
<context>
    <name>vm::TAdjForm</name>
    <message>
        <source>Deduct 1 for an aceless hand</source>
        <translation>无A的牌减1</translation>
    </message>
    <message>
        <source>Add 1 for 4 aces</source>
        <translation>有4张A时加1</translation>
    </message>
    <message>
        <source>Add 1 for 4 10s</source>
        <translation>有4张10时加1</translation>
    </message>
    <message>
        <source>Add 1 for (Aces + 10s) &gt;= 4</source>
        <translation>(A + 10) ≥ 4 时加1</translation>
    </message>
    <message>
        <source>Subtract 1 for 4333 shape</source>
        <translation>4333牌型减1</translation>
    </message>
    <message>
        <source>Add 1 for 3 of the 5 honors in each suit that is 4+ long</source>
        <translation>每门4张以上花色中有5大牌中的3张时加1</translation>
    </message>
    <message>
        <source>Add/Subtract 1 when As+Ts-Qs-Js is  &gt;2 / &lt;-2   (Bergen over/under rated honors)</source>
        <translation>A+10−Q−J 的张数 &gt;2 / &lt;−2 时加/减1（Bergen 大牌高估/低估）</translation>
    </message>
    <message>
        <source>Total Point Adjustments</source>
        <translation>总点力调整</translation>
    </message>
    <message>
        <source>Short Suit Points</source>
        <translation>短套点</translation>
    </message>
    <message>
        <source>Short  Suit Points only apply to suit contracts.</source>
        <translation>短套点只用于有将定约。</translation>
    </message>
    <message>
        <source>Whether Dummy or Declarer Points apply is defined in each pattern.</source>
        <translation>使用明手点还是庄家点，在每个条件中规定。</translation>
    </message>
    <message>
        <source>Length Points (LP)</source>
        <translation>长度点 (LP)</translation>
    </message>
    <message>
        <source>One length point for every card over 4 in every suit.</source>
        <translation>每门花色超过4张的每张牌计1个长度点。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Set Defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Dummy Points with 3 trump</source>
        <translation>明手点（3张将牌）</translation>
    </message>
    <message>
        <source>Dummy Points with 4+ trump</source>
        <translation>明手点（4张以上将牌）</translation>
    </message>
    <message>
        <source>Declarer Points</source>
        <translation>庄家点</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>缺门</translation>
    </message>
    <message>
        <source>Singleton</source>
        <translation>单张</translation>
    </message>
    <message>
        <source>Doubleton</source>
        <translation>双张</translation>
    </message>
    <message>
        <source>Honor adjustments</source>
        <translation>大牌调整</translation>
    </message>
    <message>
        <source>Singleton A</source>
        <translation>单张A</translation>
    </message>
    <message>
        <source>Singleton K</source>
        <translation>单张K</translation>
    </message>
    <message>
        <source>Singleton Q</source>
        <translation>单张Q</translation>
    </message>
    <message>
        <source>Singleton J</source>
        <translation>单张J</translation>
    </message>
    <message>
        <source>Doubleton AK</source>
        <translation>双张AK</translation>
    </message>
    <message>
        <source>Doubleton AQ</source>
        <translation>双张AQ</translation>
    </message>
    <message>
        <source>Doubleton AJ</source>
        <translation>双张AJ</translation>
    </message>
    <message>
        <source>Doubleton KQ</source>
        <translation>双张KQ</translation>
    </message>
    <message>
        <source>Doubleton KJ</source>
        <translation>双张KJ</translation>
    </message>
    <message>
        <source>Doubleton QJ</source>
        <translation>双张QJ</translation>
    </message>
    <message>
        <source>Doubleton Ax</source>
        <translation>双张Ax</translation>
    </message>
    <message>
        <source>Doubleton Kx</source>
        <translation>双张Kx</translation>
    </message>
    <message>
        <source>Doubleton Qx</source>
        <translation>双张Qx</translation>
    </message>
    <message>
        <source>Doubleton Jx</source>
        <translation>双张Jx</translation>
    </message>
    <message>
        <source>Other adjustments</source>
        <translation>其他调整</translation>
    </message>
    <message>
        <source>Total Points include:</source>
        <translation>总点力包括：</translation>
    </message>
    <message>
        <source>These entries are not whole numbers from %1 to %2; every value stays as it was until they are mended:</source>
        <extracomment>%1 and %2 are the lowest and highest value; the entries follow, one per line.</extracomment>
        <translation>以下输入不是 %1 到 %2 之间的整数；在改正之前，每个值保持不变：</translation>
    </message>
</context>
<context>
    <name>vm::TBidBox</name>
    <message>
        <source>Contract</source>
        <translation>定约</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>阶数</translation>
    </message>
    <message>
        <source>Strain</source>
        <translation>花色</translation>
    </message>
    <message>
        <source>Declarer</source>
        <translation>庄家</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>加倍</translation>
    </message>
</context>
<context>
    <name>vm::TDetailForm</name>
    <message>
        <source>A Contract</source>
        <translation>A定约</translation>
    </message>
    <message>
        <source>B Contract</source>
        <translation>B定约</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>All IMPs</source>
        <translation>全部IMP</translation>
    </message>
</context>
<context>
    <name>vm::TPatternLibraryForm</name>
    <message>
        <source>Hand Pattern Library</source>
        <translation>手牌定义库</translation>
    </message>
    <message>
        <source>Select hand pattern from Pattern Library</source>
        <translation>从条件库中选择手牌条件</translation>
    </message>
    <message>
        <source>Name this hand pattern</source>
        <translation>为此手牌条件命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Pattern not saved</source>
        <translation>条件未保存</translation>
    </message>
    <message>
        <source>Select pattern</source>
        <translation>请选择条件</translation>
    </message>
</context>
<context>
    <name>vm::TPatternPage</name>
    <message>
        <source>Tech mode bid</source>
        <translation>技术模式叫品</translation>
    </message>
    <message>
        <source>TP</source>
        <translation>总点</translation>
    </message>
    <message>
        <source>This Pattern should be</source>
        <translation>此条件应为</translation>
    </message>
    <message>
        <source>Included</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>Excluded</source>
        <translation>排除</translation>
    </message>
    <message>
        <source>Must meet </source>
        <translation>须满足 </translation>
    </message>
    <message>
        <source>No set rule</source>
        <translation>不限规则</translation>
    </message>
    <message>
        <source>Rule of 20</source>
        <translation>20规则</translation>
    </message>
    <message>
        <source>Rule of 22</source>
        <translation>22规则</translation>
    </message>
    <message>
        <source>Key Cards</source>
        <translation>关键张</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>A的张数</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>K的张数</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>控制数</translation>
    </message>
    <message>
        <source>Trump for distribution points</source>
        <translation>计算牌型点的将牌</translation>
    </message>
    <message>
        <source>Distribution Points</source>
        <translation>牌型点</translation>
    </message>
    <message>
        <source>Dummy Points</source>
        <translation>明手点</translation>
    </message>
    <message>
        <source>Declarer Points</source>
        <translation>庄家点</translation>
    </message>
    <message>
        <source>Suit Requirements</source>
        <translation>花色要求</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>Top Honors</source>
        <translation>顶张大牌</translation>
    </message>
    <message>
        <source>Always Deal</source>
        <translation>必须发到</translation>
    </message>
    <message>
        <source>Never Deal</source>
        <translation>不能发到</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>点值</translation>
    </message>
    <message>
        <source>Balanced Distribution</source>
        <translation>均型</translation>
    </message>
    <message>
        <source>Balanced Allowances</source>
        <translation>均型的例外</translation>
    </message>
    <message>
        <source>5422 Shape OK</source>
        <translation>允许5422牌型</translation>
    </message>
    <message>
        <source>Singleton A, K, or Q</source>
        <translation>单张A、K或Q</translation>
    </message>
    <message>
        <source>Allow 6 card minor</source>
        <translation>允许6张低花</translation>
    </message>
    <message>
        <source>Allow 5 card Major</source>
        <translation>允许5张高花</translation>
    </message>
    <message>
        <source>Relative Lengths</source>
        <translation>花色长度比较</translation>
    </message>
    <message>
        <source>Combined HCP</source>
        <translation>组合大牌点</translation>
    </message>
</context>
<context>
    <name>vm::TPreVueForm</name>
    <message>
        <source>Preview Deals</source>
        <translation>预览牌局</translation>
    </message>
    <message>
        <source>Sort suit on</source>
        <translation>花色排序依据</translation>
    </message>
    <message>
        <source>Show Hand</source>
        <translation>显示手牌</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Click columm header to sort.</source>
        <translation>点击列标题排序。</translation>
    </message>
</context>
<context>
    <name>vm::TPrintAllForm</name>
    <message>
        <source>Print Display Options</source>
        <translation>显示选项</translation>
    </message>
    <message>
        <source>Info and results</source>
        <translation>信息和结果</translation>
    </message>
    <message>
        <source>4 Color suit symbols</source>
        <translation>四色花色符号</translation>
    </message>
    <message>
        <source>Show HCP</source>
        <translation>显示大牌点</translation>
    </message>
    <message>
        <source>Show DD results</source>
        <translation>显示双明手结果</translation>
    </message>
    <message>
        <source>What Hands</source>
        <translation>哪些手牌</translation>
    </message>
    <message>
        <source>What Deals</source>
        <translation>哪些牌局</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>View Hands</source>
        <translation>查看手牌</translation>
    </message>
    <message>
        <source>North</source>
        <translation>北</translation>
    </message>
    <message>
        <source>East</source>
        <translation>东</translation>
    </message>
    <message>
        <source>South</source>
        <translation>南</translation>
    </message>
    <message>
        <source>West</source>
        <translation>西</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Prior 25</source>
        <translation>前 25 副</translation>
    </message>
    <message>
        <source>Next 25</source>
        <translation>后 25 副</translation>
    </message>
    <message>
        <source>All Deals</source>
        <translation>全部牌局</translation>
    </message>
    <message>
        <source>Copying is not implemented</source>
        <translation>尚不支持复制</translation>
    </message>
</context>
<context>
    <name>vm::TRestrictForm</name>
    <message>
        <source>Define Hand Patterns</source>
        <translation>定义手牌条件</translation>
    </message>
    <message>
        <source>Hand Definition Library</source>
        <translation>手牌定义库</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>All 13 cards must be dealt</source>
        <translation>13张牌必须全部发出</translation>
    </message>
    <message>
        <source>Clear all cards</source>
        <translation>清除所有牌</translation>
    </message>
    <message>
        <source>Use Patterns</source>
        <translation>使用条件</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Use Cards</source>
        <translation>使用具体牌</translation>
    </message>
    <message>
        <source>Erase All Patterns</source>
        <translation>清除所有条件</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Next 5</source>
        <translation>后5个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Prior 5</source>
        <translation>前5个</translation>
    </message>
    <message>
        <source>Prior</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Pattern # %1 of %2</source>
        <translation>条件 %1 / %2</translation>
    </message>
</context>
<context>
    <name>vm::TVMMainUnit</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Read deals from bridge file</source>
        <translation>从桥牌文件读取牌局</translation>
    </message>
    <message>
        <source>Save deals to bridge file</source>
        <translation>将牌局保存到桥牌文件</translation>
    </message>
    <message>
        <source>Save deals to CSV</source>
        <translation>将牌局保存为CSV</translation>
    </message>
    <message>
        <source>Print output</source>
        <translation>打印结果</translation>
    </message>
    <message>
        <source>Save output to CSV file</source>
        <translation>将结果保存为CSV文件</translation>
    </message>
    <message>
        <source>Preview Deals</source>
        <translation>预览牌局</translation>
    </message>
    <message>
        <source>View/Print Deals</source>
        <translation>查看/打印牌局</translation>
    </message>
    <message>
        <source>Brute Force</source>
        <translation>穷举法</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典语</translation>
    </message>
    <message>
        <source>Total Point Adjustments</source>
        <translation>总点力调整</translation>
    </message>
    <message>
        <source>Project files</source>
        <translation>项目文件</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>读取</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>About Vellomar</source>
        <translation>关于 Vellomar</translation>
    </message>
    <message>
        <source>Opening Leads</source>
        <translation>首攻</translation>
    </message>
    <message>
        <source>Bidding Decisions</source>
        <translation>叫牌决策</translation>
    </message>
    <message>
        <source>Double-dummy results by DDS, the solver of Bo Haglund and Soren Hein</source>
        <translation>双明手结果由 Bo Haglund 和 Soren Hein 的 DDS 求解器计算</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>牌号</translation>
    </message>
    <message>
        <source>Dealer</source>
        <translation>发牌人</translation>
    </message>
    <message>
        <source>Vul</source>
        <translation>局况</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Par Score</source>
        <translation>Par 得分</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无局</translation>
    </message>
    <message>
        <source>N-S</source>
        <translation>南北</translation>
    </message>
    <message>
        <source>E-W</source>
        <translation>东西</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>双方</translation>
    </message>
    <message>
        <source>The deals of %1 cannot be read:</source>
        <extracomment>%1 is the file name of a deal database.</extracomment>
        <translation>无法读取 %1 中的牌局：</translation>
    </message>
    <message>
        <source>These deals cannot be read and are not shown:</source>
        <translation>以下牌局无法读取，未显示：</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <extracomment>After a list of deal numbers; %1 counts the deals not listed.</extracomment>
        <translation>等另外 %1 副</translation>
    </message>
    <message>
        <source>Spreadsheet Files</source>
        <extracomment>The file type of the save dialogs of the CSV commands (*.csv).</extracomment>
        <translation>电子表格文件</translation>
    </message>
</context>
<context>
    <name>vm::UserGuideWindow</name>
    <message>
        <source>Vellomar - User Guide</source>
        <translation>Vellomar - 用户指南</translation>
    </message>
</context>
</TS>
