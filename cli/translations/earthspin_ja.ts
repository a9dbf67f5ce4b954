<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>引数:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[オプション]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; は未知のオプションです。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>未知のオプション: %1。</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; の後に値がありません。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; は値を取りません。</translation>
    </message>
</context>
<context>
    <name>earthspin</name>
    <message>
        <source>A row is density,diameter,velocity; this one has %1 fields.</source>
        <translation>行は 密度,直径,速度 の 3 項目です。この行は %1 項目です。</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>text (the window&apos;s texts, the default), csv or json (the values the calculator stores).</source>
        <translation>text（ウィンドウと同じ表示、既定）、csv または json（計算で保存される値）。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; は余分な引数です。</translation>
    </message>
    <message>
        <source>Unknown format &apos;%1&apos;: text, csv or json.</source>
        <translation>&apos;%1&apos; は未知の形式です。text、csv、json のいずれかです。</translation>
    </message>
    <message>
        <source>Leave the liquid core out of the turning Earth, as コアが液体で一緒に廻らない does in the window.</source>
        <translation>液体の核を自転から除きます（ウィンドウの「コアが液体で一緒に廻らない」）。</translation>
    </message>
    <message>
        <source>The latitude in degrees, read as the window reads 緯度 (default 0).</source>
        <translation>緯度（度）。ウィンドウの「緯度」欄と同じように読みます（既定 0）。</translation>
    </message>
    <message>
        <source>The asteroid&apos;s density in g/cm3 (密度).</source>
        <translation>小惑星の密度 (g/cm3)。</translation>
    </message>
    <message>
        <source>The asteroid&apos;s diameter in m (直径).</source>
        <translation>小惑星の直径 (m)。</translation>
    </message>
    <message>
        <source>The asteroid&apos;s speed in m/s (速度).</source>
        <translation>小惑星の速度 (m/s)。</translation>
    </message>
    <message>
        <source>Read rows density,diameter,velocity from standard input (with --format csv; the default without --density, --diameter and --velocity).</source>
        <translation>標準入力から 密度,直径,速度 の行を読みます（--format csv のとき。--density、--diameter、--velocity がなければ既定）。</translation>
    </message>
    <message>
        <source>Either --density, --diameter and --velocity, or rows from standard input, not both.</source>
        <translation>--density、--diameter、--velocity と標準入力の行は同時に使えません。</translation>
    </message>
    <message>
        <source>--density, --diameter and --velocity go together.</source>
        <translation>--density、--diameter、--velocity は三つそろえて指定します。</translation>
    </message>
    <message>
        <source>Rows from standard input need --format csv.</source>
        <translation>標準入力の行を読むには --format csv が必要です。</translation>
    </message>
    <message>
        <source>The Earth&apos;s rotation: its centrifugal force against gravity, and what an asteroid impact does to the day. Without a command, earthspin opens its window.</source>
        <translation>地球の自転による遠心力と重力の比、そして天体衝突による自転の変化を計算します。コマンドなしではウィンドウを開きます。</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>コマンド:</translation>
    </message>
    <message>
        <source>earthspin COMMAND --help shows the options of a command.</source>
        <translation>earthspin コマンド --help で各コマンドのオプションを表示します。</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; は未知のコマンドです。</translation>
    </message>
    <message>
        <source>The centrifugal force sweep at one latitude, for rotation periods from 0.1 h to 24.0 h.</source>
        <translation>一つの緯度での遠心力の表（自転周期 0.1 時間から 24.0 時間まで）。</translation>
    </message>
    <message>
        <source>What an asteroid impact does to the Earth&apos;s rotation; with --format csv, one row per row of standard input.</source>
        <translation>天体衝突による自転の変化。--format csv では標準入力の行ごとに一行を出力します。</translation>
    </message>
    <message>
        <source>The layered Earth model: its angular momentum and its mass.</source>
        <translation>層構造の地球モデルによる自転角運動量と質量。</translation>
    </message>
    <message>
        <source>The sweep as a chart of the force ratio and the speed against the rotation period, written to an SVG, PNG or PDF file.</source>
        <translation>遠心力と引力の比と赤道速度を自転周期に対してグラフにし、SVG・PNG・PDF ファイルに書き出します。</translation>
    </message>
</context>
</TS>
