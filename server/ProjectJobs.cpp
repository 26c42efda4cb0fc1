/*
 * Builds a progress job for the request code, adds each argument as a string parameter in order,
 * runs it modally and returns its result.
 */
#include "server/ProjectJobs.h"

#include "server/DBManagerProgress.h"

int RunProjectJob(int requestCode, std::initializer_list<JobArg> args) {
  CDBManagerProgress job;
  job.m_nRequestCode = requestCode;
  job.InitParams();
  for (const JobArg& arg : args) job.AddParamString(arg.text.c_str());
  job.DoModal();
  return job.m_nResult;
}
