#!/usr/bin/env node
// Prints the public holidays that date-holidays gives a country or region
// over a span of years, as JSON lines [date, English name, substitute].
//
//   node date_holidays.js COUNTRY[-REGION] FIRST LAST
'use strict';
const path = require('path');

// date-chinese takes the sun's series from astronomia's CommonJS build, which
// exports it as `default`; the Chinese calendar then fails on the first date.
// Its module is made the series itself before anything loads it.
const chinese = path.dirname(require.resolve('date-chinese/package.json'));
const seriesPath = require.resolve('astronomia/data/vsop87Bearth', { paths: [chinese] });
const seriesModule = require(seriesPath);
if (seriesModule.default) {
  require.cache[seriesPath].exports = seriesModule.default;
}

const Holidays = require('date-holidays');

const [where, first, last] = process.argv.slice(2);
if (!where || !first || !last) {
  process.stderr.write('usage: date_holidays.js COUNTRY[-REGION] FIRST LAST\n');
  process.exit(2);
}
const [country, region] = where.toUpperCase().split('-');
const calendar = region ? new Holidays(country, region) : new Holidays(country);
if (!calendar.getCountries()[country]) {
  process.stderr.write(`date-holidays has no country ${country}\n`);
  process.exit(3);
}
const lines = [];
for (let year = Number(first); year <= Number(last); year++) {
  for (const holiday of calendar.getHolidays(year, 'en')) {
    if (holiday.type !== 'public') continue;
    lines.push(JSON.stringify([holiday.date.slice(0, 10), holiday.name,
                               Boolean(holiday.substitute)]));
  }
}
process.stdout.write(lines.join('\n') + (lines.length ? '\n' : ''));
