// Prints the colour of every dynamic-colour role of the tonal-spot scheme, light and dark at
// standard contrast, for the seeds on the command line, so that the theme test can compare
// its own schemes with the reference library's.
//
//   node scheme_roles.js ff673ab7 ffff0000 ...
//   stdout: [{"seed": "ff673ab7", "light": {"primary": "#68548e", ...}, "dark": {...}}, ...]
import {
  DynamicColor,
  Hct,
  MaterialDynamicColors,
  SchemeTonalSpot,
  hexFromArgb,
} from '@material/material-color-utilities';

const roles = Object.entries(Object.getOwnPropertyDescriptors(MaterialDynamicColors))
  .map(([name, descriptor]) => [name, descriptor.value])
  .filter(([, value]) => value instanceof DynamicColor);

function colours(seed, isDark) {
  const scheme = new SchemeTonalSpot(Hct.fromInt(seed), isDark, 0.0);
  return Object.fromEntries(roles.map(([name, role]) => [name, hexFromArgb(role.getArgb(scheme))]));
}

const seeds = process.argv.slice(2);
if (seeds.length === 0 || seeds.some((text) => !/^[0-9a-fA-F]{8}$/.test(text))) {
  console.error('usage: node scheme_roles.js AARRGGBB...');
  process.exit(2);
}
const result = seeds.map((text) => {
  const seed = parseInt(text, 16) >>> 0;
  return { seed: text, light: colours(seed, false), dark: colours(seed, true) };
});
process.stdout.write(JSON.stringify(result));
