// Prints Japan's substitute holidays (振替休日) and equinox days of the years
// FIRST to LAST as date-holidays gives them: "S 2026-05-06", "E 2027-03-21".
//
//   node jp_substitutes.js FIRST LAST
'use strict';
const Holidays = require('date-holidays');

const [first, last] = process.argv.slice(2).map(Number);
const japan = new Holidays('JP');
const lines = [];
for (let year = first; year <= last; ++year) {
  for (const holiday of japan.getHolidays(year)) {
    if (holiday.type !== 'public') continue;
    const day = holiday.date.slice(0, 10);
    if (holiday.name.includes('振替休日')) lines.push(`S ${day}`);
    else if (/equinox/.test(holiday.rule)) lines.push(`E ${day}`);
  }
}
console.log(lines.join('\n'));
