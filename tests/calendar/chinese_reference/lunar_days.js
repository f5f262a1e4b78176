// Prints the Chinese months and the solar terms of the Gregorian years FIRST
// to LAST as lunar-javascript reckons them, in the lines of
// chinese_days_table: "C 6+ 1 2025-07-25", "C 6+ L 2025-08-22", "T 5 2025-04-04".
//
//   node lunar_days.js FIRST LAST
'use strict';
const {LunarYear, Solar} = require('lunar-javascript');

const [first, last] = process.argv.slice(2).map(Number);
// The library's names of the terms, 1 Start of Spring .. 24 Major Cold; the
// terms of the next year in its table are named in Latin letters.
const names = ['立春', '雨水', '惊蛰', '春分', '清明', '谷雨', '立夏', '小满', '芒种', '夏至', '小暑',
  '大暑', '立秋', '处暑', '白露', '秋分', '寒露', '霜降', '立冬', '小雪', '大雪', '冬至', '小寒', '大寒'];
const latin = {DA_XUE: '大雪', DONG_ZHI: '冬至', XIAO_HAN: '小寒', DA_HAN: '大寒', LI_CHUN: '立春',
  YU_SHUI: '雨水', JING_ZHE: '惊蛰'};

const lines = [];
const inRange = (solar) => solar.getYear() >= first && solar.getYear() <= last;
for (let year = first - 1; year <= last; ++year) {
  for (const month of LunarYear.fromYear(year).getMonths()) {
    if (month.getYear() !== year) continue;
    const name = `${Math.abs(month.getMonth())}${month.isLeap() ? '+' : ''}`;
    const start = Solar.fromJulianDay(month.getFirstJulianDay());
    const end = start.next(month.getDayCount() - 1);
    if (inRange(start)) lines.push(`C ${name} 1 ${start.toYmd()}`);
    if (inRange(end)) lines.push(`C ${name} L ${end.toYmd()}`);
  }
}
for (let year = first; year <= last; ++year) {
  const found = new Map();
  // The table of a Chinese year runs from December to March: the year's
  // January terms are in the one of the year before's, its others in its own.
  for (const probe of [Solar.fromYmd(year, 1, 15), Solar.fromYmd(year, 7, 1)]) {
    const table = probe.getLunar().getJieQiTable();
    for (const key of Object.keys(table)) {
      if (table[key].getYear() === year) found.set(latin[key] || key, table[key].toYmd());
    }
  }
  names.forEach((name, k) => lines.push(`T ${k + 1} ${found.get(name)}`));
}
console.log(lines.join('\n'));
